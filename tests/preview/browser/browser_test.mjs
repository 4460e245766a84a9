// The preview server in Chromium: a page loads with its stylesheet and
// picture, a link leads to the next page, saving its template reloads it,
// a template with a finding shows the overlay, which closes, and paths out
// of the served folders are refused. The server serves a site whose pages
// are its templates' bytes (fake_site_server); the checker's findings are
// real.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, writeFileSync, renameSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import http from "node:http";
import { once } from "node:events";
import { chromium } from "playwright-core";

const site = mkdtempSync(join(tmpdir(), "zentaro-browser-"));
const templets = join(site, "templets", "default");
let server, address, browser, page;
const serverLog = [];

function write(file, text) {
  writeFileSync(file, text);
}

// As editors save: the new text written beside the site, then renamed over the file.
function saveByRename(file, text) {
  const temporary = join(site, "saving.tmp");
  writeFileSync(temporary, text);
  renameSync(temporary, file);
}

function rawGet(path) {
  const url = new URL(address);
  return new Promise((resolve, reject) => {
    http.get({ host: url.hostname, port: url.port, path }, (response) => {
      let body = "";
      response.on("data", (chunk) => (body += chunk));
      response.on("end", () => resolve({ status: response.statusCode, body }));
    }).on("error", reject);
  });
}

before(async () => {
  mkdirSync(join(templets, "style"), { recursive: true });
  mkdirSync(join(site, "uploads", "allimg"), { recursive: true });
  write(join(site, "secret.txt"), "top secret");
  symlinkSync(site, join(templets, "out"));
  write(join(templets, "style", "site.css"), "h1 { color: rgb(200, 0, 0); }\n");
  // A 1x1 PNG.
  writeFileSync(join(site, "uploads", "allimg", "pic.png"), Buffer.from(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==", "base64"));
  write(join(templets, "index.htm"),
    '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>首页</title>' +
    '<link rel="stylesheet" href="/style/site.css"></head>\n<body><h1>示例首页</h1>\n' +
    '<a id="to-list" href="/list.html">新闻列表</a><img id="pic" src="/allimg/pic.png"></body></html>\n');
  write(join(templets, "list.htm"),
    '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>列表</title></head>\n<body><h1>新闻列表</h1></body></html>\n');
  // The list tag has no end: DedeCMS stops reading tags there (D001). The
  // page's own styles try to hide the overlay.
  write(join(templets, "broken.htm"),
    '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>坏模板</title>\n' +
    '<style>zentaro-overlay, div, ul, li, span, button { display: none !important; color: transparent !important; }</style>' +
    '</head>\n<body><p id="content">页面内容</p>\n{dede:list}x\n</body></html>\n');

  server = spawn(process.env.FAKE_SITE_SERVER, ["--port", "0", site], { stdio: ["ignore", "pipe", "pipe"] });
  server.stderr.on("data", (chunk) => serverLog.push(chunk.toString()));
  const [line] = await Promise.race([
    once(server.stdout, "data"),
    once(server, "error").then(([error]) => { throw error; }),
    new Promise((_, reject) => setTimeout(() => reject(new Error("the server printed no address")), 10000)),
  ]);
  address = line.toString().trim();
  assert.match(address, /^http:\/\/127\.0\.0\.1:\d+\/$/);

  browser = await chromium.launch({
    executablePath: process.env.ZENTARO_CHROMIUM,
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  page = await browser.newPage();
});

after(async () => {
  if (browser) await browser.close();
  if (server && server.exitCode === null) server.kill("SIGKILL");
  rmSync(site, { recursive: true, force: true });
});

test("the home page loads with its stylesheet and picture", async () => {
  const response = await page.goto(address);
  assert.equal(response.status(), 200);
  assert.equal(await page.title(), "首页");
  assert.equal(await page.locator("h1").textContent(), "示例首页");
  assert.equal(await page.locator("h1").evaluate((h1) => getComputedStyle(h1).color), "rgb(200, 0, 0)");
  await page.waitForFunction(() => document.getElementById("pic").complete);
  assert.equal(await page.locator("#pic").evaluate((img) => img.naturalWidth), 1);
  assert.equal(await page.locator("zentaro-overlay").count(), 0, "no overlay without findings");
});

test("a click on a link lands on the next page", async () => {
  await Promise.all([page.waitForURL(address + "list.html"), page.click("#to-list")]);
  assert.equal(await page.locator("h1").textContent(), "新闻列表");
});

test("saving the page's template reloads it", async () => {
  await page.waitForTimeout(300);  // the page's events stream is open
  const saved = Date.now();
  saveByRename(join(templets, "list.htm"),
    '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>列表</title></head>\n<body><h1>新闻列表（已改）</h1></body></html>\n');
  await page.waitForFunction(() => document.querySelector("h1")?.textContent === "新闻列表（已改）", null, { timeout: 5000 });
  console.log(`  reloaded ${Date.now() - saved} ms after the save`);
  assert.equal(page.url(), address + "list.html");
});

test("a template with a finding shows the overlay over the page, which closes with x and Esc", async () => {
  await page.goto(address + "broken.html");
  const panel = page.locator("zentaro-overlay .panel");
  await panel.waitFor({ state: "visible", timeout: 5000 });
  const text = await panel.textContent();
  assert.match(text, /错误/);
  assert.match(text, /D001/);
  assert.match(text, /broken\.htm:5:1/);
  // The page under it is as the template made it.
  assert.equal(await page.locator("#content").textContent(), "页面内容");
  assert.equal(await page.evaluate(() => document.body.querySelectorAll("zentaro-overlay").length), 0);
  await page.locator("zentaro-overlay .close").click();
  assert.equal(await page.locator("zentaro-overlay").count(), 0);

  await page.reload();
  await panel.waitFor({ state: "visible", timeout: 5000 });
  await page.keyboard.press("Escape");
  assert.equal(await page.locator("zentaro-overlay").count(), 0);
});

test("paths out of the served folders are refused", async () => {
  for (const path of ["style/..%2f..%2fsecret.txt", "out/secret.txt", "%2e%2e%5csecret.txt"]) {
    const response = await page.goto(address + path);
    assert.equal(response.status(), 404, path);
    assert.doesNotMatch(await page.content(), /top secret/, path);
  }
  for (const path of ["/../secret.txt", "/style/../../secret.txt", "/%2e%2e/secret.txt"]) {
    const response = await rawGet(path);
    assert.equal(response.status, 404, path);
    assert.doesNotMatch(response.body, /top secret/, path);
  }
});

test("Ctrl+C stops the server cleanly", async () => {
  server.kill("SIGINT");
  const [code] = await once(server, "exit");
  assert.equal(code, 0, serverLog.join(""));
});
