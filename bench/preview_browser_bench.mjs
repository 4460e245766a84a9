// Live reload in the browser: a template saved by rename, until the new
// page's DOMContentLoaded in headless Chromium, through the preview server
// (fake_site_server: the page is the template's bytes, with the checker's
// findings). Both times are read from the same wall clock: the save's in
// this process, the page's from its navigation timing, so the driver's
// polling is not counted.
//   node preview_browser_bench.mjs FAKE_SITE_SERVER CHROMIUM PACKAGE_DIR
// PACKAGE_DIR: the folder whose node_modules hold playwright-core (the
// browser test's).
import { createRequire } from "node:module";
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, writeFileSync, renameSync, rmSync } from "node:fs";
import { once } from "node:events";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [serverPath, chromiumPath, packageDir] = process.argv.slice(2);
const { chromium } = createRequire(join(packageDir, "package.json"))("playwright-core");
const saves = 21;
const site = mkdtempSync(join(tmpdir(), "zentaro-reload-"));
const theme = join(site, "templets", "default");
mkdirSync(theme, { recursive: true });
mkdirSync(join(site, "uploads"));
// About the size of a home page: 40 KB.
const template = (version) =>
  `<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>首页</title></head><body><h1>版本 ${version}</h1>\n` +
  "<div class=\"box\"><ul><li><a href=\"/a/news/1.html\">示例站点的栏目内容，用来让页面有一般首页的大小</a></li></ul></div>\n".repeat(300) +
  "</body></html>\n";
writeFileSync(join(theme, "index.htm"), template(0));

const server = spawn(serverPath, ["--port", "0", site], { stdio: ["ignore", "pipe", "ignore"] });
const [line] = await once(server.stdout, "data");
const address = line.toString().trim();
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const samples = [];
try {
  const page = await browser.newPage();
  await page.goto(address);
  for (let version = 1; version <= saves; version++) {
    await page.waitForTimeout(300);  // a designer's saves are seconds apart
    writeFileSync(join(site, "saving.tmp"), template(version));
    const saved = performance.timeOrigin + performance.now();
    renameSync(join(site, "saving.tmp"), join(theme, "index.htm"));
    await page.waitForFunction((text) => document.querySelector("h1")?.textContent === text, `版本 ${version}`,
      { timeout: 10000 });
    const shown = await page.evaluate(
      () => performance.timeOrigin + performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd);
    samples.push(shown - saved);
  }
} finally {
  await browser.close();
  server.kill("SIGINT");
  rmSync(site, { recursive: true, force: true });
}
samples.sort((a, b) => a - b);
const median = samples[Math.floor(samples.length / 2)];
const what = `preview in Chromium: save -> new page shown (median of ${saves})`;
console.log();
console.log(`${"Figure".padEnd(64)}  ${"Measured".padEnd(8)}  ${"Goal".padEnd(9)}  Result`);
console.log(`${"-".repeat(64)}  --------  ---------  ------`);
console.log(`${what.padEnd(64)}  ${(median.toFixed(1) + " ms").padEnd(8)}  ${"<= 100 ms".padEnd(9)}  ${median <= 100 ? "met" : "MISSED"}`);
console.log(`${"  fastest, slowest".padEnd(64)}  ${samples[0].toFixed(0)}, ${samples[samples.length - 1].toFixed(0)} ms`);
process.exitCode = median <= 100 ? 0 : 1;
