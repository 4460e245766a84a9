// The page beside the editor: which address is opened for the command and
// when following the active editor, and what the user is told otherwise.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { PagePreview, isTemplate } = require('../preview');

function fileUri(fsPath) {
    return { scheme: 'file', fsPath, toString: () => `file://${fsPath}` };
}

// A server that knows the pages of some templates.
function harness(pages) {
    const seen = { asked: [], opened: [], told: [] };
    const preview = new PagePreview({
        ask: async (uri) => {
            seen.asked.push(uri);
            if (uri.endsWith('broken.htm')) throw new Error('预览服务器已经停止');
            const address = pages[uri];
            return address ? { found: true, address } : { found: false, message: '站点里没有页面用到这个模板' };
        },
        open: async (address) => { seen.opened.push(address); },
        tell: (message) => { seen.told.push(message); },
    });
    return { preview, seen };
}

const HOME = 'http://127.0.0.1:40000/';
const NEWS = 'http://127.0.0.1:40000/a/news/';
const pages = {
    'file:///t/templets/default/index.htm': HOME,
    'file:///t/templets/default/head.htm': HOME,
    'file:///t/templets/default/list_article.htm': NEWS,
};

test.describe('the page beside the editor', () => {
    test.it('the command opens the page of the template', async () => {
        const { preview, seen } = harness(pages);
        const answer = await preview.show(fileUri('/t/templets/default/list_article.htm'));
        assert.equal(answer.address, NEWS);
        assert.deepEqual(seen.opened, [NEWS]);
        assert.deepEqual(seen.told, []);
    });

    test.it('a template no page uses, or a document that is not a saved template, is told and opens nothing', async () => {
        const { preview, seen } = harness(pages);
        await preview.show(fileUri('/t/templets/default/search.htm'));
        await preview.show({ scheme: 'untitled', fsPath: 'Untitled-1', toString: () => 'untitled:Untitled-1' });
        await preview.show(fileUri('/t/templets/default/style/dedecms.css'));
        assert.deepEqual(seen.opened, []);
        assert.equal(seen.told.length, 3);
        assert.match(seen.told[0], /站点里没有页面用到这个模板/);
        assert.match(seen.told[1], /已保存的模板文件/);
        assert.deepEqual(seen.asked, ['file:///t/templets/default/search.htm']);
    });

    test.it('after the command, the browser follows the active template', async () => {
        const { preview, seen } = harness(pages);
        await preview.follow(fileUri('/t/templets/default/index.htm'));  // not yet asked for
        await preview.show(fileUri('/t/templets/default/list_article.htm'));
        for (const file of ['index.htm', 'head.htm', 'search.htm', 'broken.htm', 'style/dedecms.css', 'list_article.htm']) {
            await preview.follow(fileUri(`/t/templets/default/${file}`));
        }
        // head.htm's page is the one shown already; search.htm has none and
        // the broken one cannot answer: the page stays, nobody is told.
        assert.deepEqual(seen.opened, [NEWS, HOME, NEWS]);
        assert.deepEqual(seen.told, []);
    });

    test.it('templates are saved .htm, .html and .tpl files', () => {
        assert.equal(isTemplate(fileUri('/t/INDEX.HTM')), true);
        assert.equal(isTemplate(fileUri('/t/page.html')), true);
        assert.equal(isTemplate(fileUri('/t/member/index.tpl')), true);
        assert.equal(isTemplate(fileUri('/t/style.css')), false);
        assert.equal(isTemplate({ scheme: 'untitled', fsPath: 'a.htm' }), false);
        assert.equal(isTemplate(undefined), false);
    });
});
