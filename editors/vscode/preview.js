// The page a template makes, shown beside the editor: asks zentaro-check
// (the command zentaro.preview) for the page's address and keeps the browser
// beside the editor on the active template's page. Without VS Code's API, so
// that the tests can run it under Node: what it does with the editor comes in
// as functions.
'use strict';

const COMMAND = 'zentaro.preview';

// DedeCMS templates are .htm files (.html or .tpl in some themes), saved on
// disk: the preview serves the theme's files.
function isTemplate(uri) {
    return Boolean(uri) && uri.scheme === 'file' && /\.(html?|tpl)$/i.test(uri.fsPath ?? uri.path ?? '');
}

class PagePreview {
    // ask(uriText) → the server's answer ({ found, address, page } or
    // { found: false, message }); open(address) shows the page beside the
    // editor; tell(message) shows a message.
    constructor({ ask, open, tell }) {
        this.ask = ask;
        this.open = open;
        this.tell = tell;
        this.following = false;
        this.shown = undefined;
    }

    // The command: the template's page, or why there is none. From then on
    // the browser follows the active template.
    async show(uri) {
        if (!isTemplate(uri)) {
            this.tell('Zentaro: 预览需要一个已保存的模板文件（.htm）');
            return undefined;
        }
        const answer = await this.ask(uri.toString());
        if (!answer || !answer.found) {
            this.tell(`Zentaro: ${answer?.message ?? '没有找到用到这个模板的页面'}`);
            return answer;
        }
        this.following = true;
        await this.display(answer.address);
        return answer;
    }

    // Another editor became active: its page, if it is a template that a
    // page uses; otherwise the page stays as it is, without a message.
    async follow(uri) {
        if (!this.following || !isTemplate(uri)) return;
        let answer;
        try {
            answer = await this.ask(uri.toString());
        } catch {
            return;
        }
        if (answer?.found) await this.display(answer.address);
    }

    // The same page again would only reload what live reload keeps fresh.
    async display(address) {
        if (address === this.shown) return;
        this.shown = address;
        await this.open(address);
    }
}

module.exports = { COMMAND, PagePreview, isTemplate };
