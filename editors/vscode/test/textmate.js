// Loads the extension's grammar the way VS Code does: the real TextMate
// engine with the Oniguruma regular expressions, HTML's own grammars as the
// hosts, and the injection wired by package.json's "injectTo".
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const vsctm = require('vscode-textmate');
const oniguruma = require('vscode-oniguruma');

const extensionDir = path.join(__dirname, '..');
const manifest = require(path.join(extensionDir, 'package.json'));

// HTML's grammars as VS Code ships them; CSS and JavaScript, which HTML embeds,
// are left out: the engine skips grammars it cannot load.
const hostGrammars = {
    'text.html.basic': require.resolve('tm-grammars/grammars/html.json'),
    'text.html.derivative': require.resolve('tm-grammars/grammars/html-derivative.json'),
};

let registryPromise;

function loadRegistry() {
    registryPromise ??= (async () => {
        const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
        await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
        const ours = manifest.contributes.grammars;
        return new vsctm.Registry({
            onigLib: Promise.resolve({
                createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
                createOnigString: (text) => new oniguruma.OnigString(text),
            }),
            loadGrammar: async (scopeName) => {
                const contributed = ours.find((grammar) => grammar.scopeName === scopeName);
                const file = contributed ? path.join(extensionDir, contributed.path) : hostGrammars[scopeName];
                if (!file) return null;
                return vsctm.parseRawGrammar(fs.readFileSync(file, 'utf8'), file);
            },
            getInjections: (scopeName) =>
                ours.filter((grammar) => (grammar.injectTo ?? []).includes(scopeName))
                    .map((grammar) => grammar.scopeName),
        });
    })();
    return registryPromise;
}

// The tokens of `text` (lines joined by "\n") with offsets into the whole
// text: [{ start, end, text, scopes }].
async function tokenize(hostScope, text) {
    const grammar = await (await loadRegistry()).loadGrammar(hostScope);
    const tokens = [];
    let state = vsctm.INITIAL;
    let lineStart = 0;
    for (const line of text.split('\n')) {
        const result = grammar.tokenizeLine(line, state);
        for (const token of result.tokens) {
            const end = Math.min(token.endIndex, line.length);
            if (end > token.startIndex) {
                tokens.push({
                    start: lineStart + token.startIndex,
                    end: lineStart + end,
                    text: line.slice(token.startIndex, end),
                    scopes: token.scopes,
                });
            }
        }
        state = result.ruleStack;
        lineStart += line.length + 1;
    }
    return tokens;
}

module.exports = { tokenize, hostGrammars };
