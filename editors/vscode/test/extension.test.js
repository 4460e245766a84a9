// The extension's wiring of the preview, with the two modules VS Code
// provides at run time (vscode, and the language client's use of it) stood
// in for: the command goes to zentaro-check with the active template, the
// page opens in the Simple Browser beside the editor, and switching editors
// follows.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const Module = require('node:module');

function fileUri(fsPath) {
    return { scheme: 'file', fsPath, toString: () => `file://${fsPath}` };
}

function fakeVscode(seen) {
    const listeners = { active: [] };
    const vscode = {
        ViewColumn: { Beside: -2 },
        Uri: { parse: (text) => (text.startsWith('file://') ? fileUri(text.slice(7)) : { address: text, toString: () => text }) },
        window: {
            activeTextEditor: undefined,
            createOutputChannel: () => ({ appendLine() {}, dispose() {} }),
            showInformationMessage: (message) => seen.told.push(message),
            showErrorMessage: async (message) => { seen.told.push(message); },
            onDidChangeActiveTextEditor: (listener) => { listeners.active.push(listener); return { dispose() {} }; },
        },
        workspace: {
            getConfiguration: () => ({ get: (key, fallback) => (key === 'path' ? process.execPath : fallback) }),
            onDidChangeConfiguration: () => ({ dispose() {} }),
        },
        commands: {
            executeCommand: async (command, ...args) => { seen.commands.push([command, ...args]); },
        },
    };
    return { vscode, listeners };
}

function loadExtension(seen, pages) {
    const { vscode, listeners } = fakeVscode(seen);
    class LanguageClient {
        constructor(id, name, server, options) {
            seen.clientOptions = options;
        }
        async start() {}
        async stop() {}
        async sendRequest(method, params) {
            seen.requests.push([method, params]);
            const address = pages[params.arguments[0]];
            return address ? { found: true, address } : { found: false, message: '站点里没有页面用到这个模板' };
        }
    }
    const fakes = { vscode, 'vscode-languageclient/node': { LanguageClient, TransportKind: { stdio: 0 } } };
    const original = Module._load;
    Module._load = function load(request, ...rest) {
        return request in fakes ? fakes[request] : original.call(this, request, ...rest);
    };
    try {
        delete require.cache[require.resolve('../extension')];
        return { extension: require('../extension'), vscode, listeners };
    } finally {
        Module._load = original;
    }
}

const NEWS = 'http://127.0.0.1:40000/a/news/';
const HOME = 'http://127.0.0.1:40000/';
const pages = { 'file:///t/list_article.htm': NEWS, 'file:///t/index.htm': HOME };

test.describe('Zentaro: 预览 in VS Code', () => {
    test.it('opens the active template\'s page beside the editor, then follows the active template', async () => {
        const seen = { told: [], commands: [], requests: [] };
        const { extension, vscode, listeners } = loadExtension(seen, pages);
        await extension.activate({ extensionPath: '/ext', subscriptions: [] });
        const middleware = seen.clientOptions.middleware;
        vscode.window.activeTextEditor = { document: { uri: fileUri('/t/list_article.htm') } };
        const answer = await middleware.executeCommand('zentaro.preview', [], async () => assert.fail('sent twice'));
        assert.equal(answer.address, NEWS);
        assert.deepEqual(seen.requests, [['workspace/executeCommand',
            { command: 'zentaro.preview', arguments: ['file:///t/list_article.htm'] }]]);
        assert.equal(seen.commands.length, 1);
        const [command, uri, options] = seen.commands[0];
        assert.equal(command, 'simpleBrowser.api.open');
        assert.equal(uri.toString(), NEWS);
        assert.deepEqual(options, { viewColumn: vscode.ViewColumn.Beside, preserveFocus: true });

        // The lens passes the template's URI as text.
        await middleware.executeCommand('zentaro.preview', ['file:///t/index.htm'], async () => assert.fail());
        for (const listener of listeners.active) await listener({ document: { uri: fileUri('/t/list_article.htm') } });
        assert.deepEqual(seen.commands.map(([, target]) => target.toString()), [NEWS, HOME, NEWS]);
        assert.deepEqual(seen.told, []);
        await extension.deactivate();
    });

    test.it('leaves the server\'s other commands to the client', async () => {
        const seen = { told: [], commands: [], requests: [] };
        const { extension } = loadExtension(seen, pages);
        await extension.activate({ extensionPath: '/ext', subscriptions: [] });
        const passed = await seen.clientOptions.middleware.executeCommand('other.command', [1], async (command, args) =>
            ({ command, args }));
        assert.deepEqual(passed, { command: 'other.command', args: [1] });
        assert.deepEqual(seen.requests, []);
        await extension.deactivate();
    });
});
