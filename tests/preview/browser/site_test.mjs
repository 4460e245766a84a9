// zentaro-preview itself in Chromium, on a copy of DedeCMS's default theme
// with the built-in sample site: the home page loads, its menu leads to a
// channel's list and the list to a document, saving an included template
// reloads the page, a finding in it shows the overlay, and a path out of
// the folders is refused.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

const work = mkdtempSync(join(tmpdir(), "zentaro-site-"));
const theme = join(work, "templets", "default");
let server, address, browser, page;
const serverLog = [];

before(async () => {
  cpSync(process.env.ZENTARO_THEME, theme, { recursive: true });
  server = spawn(process.env.ZENTARO_PREVIEW, ["--port", "0", theme], {
    stdio: ["ignore", "pipe", "pipe"],
    env: { ...process.env, XDG_CACHE_HOME: join(work, "cache") },
  });
  server.stderr.on("data", (chunk) => serverLog.push(chunk.toString()));
  address = await new Promise((resolve, reject) => {
    let printed = "";
    server.stdout.on("data", (chunk) => {
      printed += chunk;
      const found = printed.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    server.on("error", reject);
    setTimeout(() => reject(new Error("no address printed: " + printed + serverLog.join(""))), 20000);
  });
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
  if (server && server.exitCode === null) server.kill("SIGINT");
  rmSync(work, { recursive: true, force: true });
});

test("the home page loads", async () => {
  const response = await page.goto(address);
  assert.equal(response.status(), 200);
  assert.ok(await page.locator('a[href="/a/news/"]').count() > 0, "the menu links the news channel");
});

test("the menu leads to a channel's list, the list to a document", async () => {
  await Promise.all([page.waitForURL(address + "a/news/"), page.locator('a[href="/a/news/"]').first().click()]);
  const documentLink = page.locator('a[href^="/a/news/"][href$=".html"]').first();
  const href = await documentLink.getAttribute("href");
  const [response] = await Promise.all([page.waitForNavigation(), documentLink.click()]);
  assert.equal(response.status(), 200, href);
  assert.equal(page.url(), address + href.slice(1));
});

test("saving an included template reloads the page; a finding in it shows the overlay", async () => {
  await page.waitForTimeout(300);
  const footer = join(theme, "footer.htm");
  const original = readFileSync(footer, "utf8");
  writeFileSync(footer, original + "\n<p id=\"zentaro-saved\">saved</p>\n");
  await page.locator("#zentaro-saved").waitFor({ timeout: 5000 });
  writeFileSync(footer, original + "\n{dede:arclist row='1'}[field:title/]\n");
  // The page has an overlay already (what the preview cannot do on it); the reloaded one has D001 too.
  const panel = page.locator("zentaro-overlay .panel", { hasText: "D001" });
  await panel.waitFor({ state: "visible", timeout: 5000 });
  const text = await panel.textContent();
  assert.match(text, /D001/, serverLog.join(""));
  assert.match(text, /footer\.htm:\d+:\d+/, serverLog.join(""));
  await page.keyboard.press("Escape");
  assert.equal(await page.locator("zentaro-overlay").count(), 0, serverLog.join(""));
});

test("a path out of the folders is refused", async () => {
  const response = await page.goto(address + "templets/default/..%2f..%2f..%2fetc%2fpasswd");
  assert.equal(response.status(), 404);
});

test("Ctrl+C stops zentaro-preview cleanly", async () => {
  const exited = new Promise((resolve) => server.on("exit", resolve));
  server.kill("SIGINT");
  assert.equal(await exited, 0, serverLog.join(""));
});
