// Starts `zentaro-check --lsp` for HTML documents and shows its findings;
// shows the page a template makes beside the editor (Zentaro: 预览).
'use strict';

const vscode = require('vscode');
const { LanguageClient, TransportKind } = require('vscode-languageclient/node');
const { findServer } = require('./server_command');
const { COMMAND, PagePreview } = require('./preview');

let client;
let output;
let preview;

// DedeCMS templates are .htm and .html files. VS Code opens both as "html",
// but another extension may claim .htm for its language, so the pattern too.
const DOCUMENTS = [
    { scheme: 'file', language: 'html' },
    { scheme: 'untitled', language: 'html' },
    { scheme: 'file', pattern: '**/*.{htm,html}' },
];

async function start(context) {
    const settings = vscode.workspace.getConfiguration('zentaro');
    if (!settings.get('enable', true)) return;
    const server = findServer({
        configured: settings.get('path', ''),
        extensionPath: context.extensionPath,
        platform: process.platform,
        arch: process.arch,
        env: process.env,
    });
    if (server.error) {
        output.appendLine(server.error);
        const choice = await vscode.window.showErrorMessage(server.error, 'Open Settings');
        if (choice) vscode.commands.executeCommand('workbench.action.openSettings', 'zentaro.path');
        return;
    }
    const executable = { command: server.command, args: server.args, transport: TransportKind.stdio };
    client = new LanguageClient('zentaro', 'Zentaro', { run: executable, debug: executable }, {
        documentSelector: DOCUMENTS,
        // Which documents show findings is the server's to decide, the same
        // for every editor: those without a DedeCMS tag show none.
        outputChannel: output,
        middleware: {
            // zentaro.preview, from the palette or the lens 预览此模板: the
            // server gives the address, the page opens beside the editor.
            executeCommand: async (command, args, next) => {
                if (command !== COMMAND) return next(command, args);
                const target = args?.[0] ?? vscode.window.activeTextEditor?.document.uri;
                const uri = typeof target === 'string' ? vscode.Uri.parse(target) : target;
                try {
                    return await preview.show(uri);
                } catch (error) {
                    vscode.window.showErrorMessage(`Zentaro: ${error.message ?? error}`);
                    return undefined;
                }
            },
        },
    });
    output.appendLine(`Starting ${server.command} ${server.args.join(' ')}`);
    try {
        await client.start();
    } catch (error) {
        // The client has said why in its output channel; activation goes on,
        // so that a corrected zentaro.path starts it again.
        output.appendLine(`zentaro-check did not start: ${error.message ?? error}`);
    }
}

async function stop() {
    const running = client;
    client = undefined;
    if (running) await running.stop();
}

// The server's answer for a template, as the command gives it.
function askServer(uri) {
    if (!client) return Promise.reject(new Error('zentaro-check 没有在运行'));
    return client.sendRequest('workspace/executeCommand', { command: COMMAND, arguments: [uri] });
}

// VS Code's own browser, beside the editor, keeping the focus in the editor.
async function openBeside(address) {
    const options = { viewColumn: vscode.ViewColumn.Beside, preserveFocus: true };
    try {
        await vscode.commands.executeCommand('simpleBrowser.api.open', vscode.Uri.parse(address), options);
    } catch {
        await vscode.commands.executeCommand('simpleBrowser.show', address);
    }
}

async function activate(context) {
    output = vscode.window.createOutputChannel('Zentaro');
    context.subscriptions.push(output);
    preview = new PagePreview({
        ask: askServer,
        open: openBeside,
        tell: (message) => vscode.window.showInformationMessage(message),
    });
    context.subscriptions.push(vscode.window.onDidChangeActiveTextEditor((editor) => {
        if (editor) preview.follow(editor.document.uri);
    }));
    context.subscriptions.push(vscode.workspace.onDidChangeConfiguration(async (change) => {
        // The trace level is followed by the client itself; these need a new server.
        if (change.affectsConfiguration('zentaro.enable') || change.affectsConfiguration('zentaro.path')) {
            await stop();
            await start(context);
        }
    }));
    await start(context);
}

function deactivate() {
    return stop();
}

module.exports = { activate, deactivate };
