// Which zentaro-check the extension starts. Without VS Code's API, so that
// the tests can run it under Node.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const SERVER_ARGS = ['--lsp'];

// The program's file name on a platform (process.platform's names).
function programName(platform) {
    return platform === 'win32' ? 'zentaro-check.exe' : 'zentaro-check';
}

// The folder of the program bundled for a platform: server/<platform>-<arch>,
// the names VS Code gives platform-specific packages (linux-x64, win32-x64).
function bundledServer(extensionPath, platform, arch) {
    return path.join(extensionPath, 'server', `${platform}-${arch}`, programName(platform));
}

function pathApiOf(platform) {
    return platform === 'win32' ? path.win32 : path.posix;
}

// A program on PATH, found here rather than by the system when starting, so
// that its absence can be told in plain words instead of "spawn ENOENT".
function onPath(name, env, platform, isFile) {
    const pathApi = pathApiOf(platform);
    const folders = (env.PATH ?? env.Path ?? '').split(pathApi.delimiter).filter(Boolean);
    for (const folder of folders) {
        const candidate = pathApi.join(folder, name);
        if (isFile(candidate)) return candidate;
    }
    return undefined;
}

function isFileOnDisk(file) {
    try {
        return fs.statSync(file).isFile();
    } catch {
        return false;
    }
}

// Returns { command, args } to start, or { error } with what the user can do.
// `configured` is the zentaro.path setting: a path is used as it is, a bare
// name is looked up on PATH; when empty, the bundled program for this
// platform, else zentaro-check on PATH.
function findServer({ configured, extensionPath, platform, arch, env, isFile = isFileOnDisk }) {
    const setting = (configured ?? '').trim();
    if (setting) {
        const isBareName = pathApiOf(platform).basename(setting) === setting;
        const found = isBareName ? onPath(setting, env, platform, isFile) : isFile(setting) && setting;
        if (found) return { command: found, args: SERVER_ARGS };
        return { error: `zentaro.path is set to "${setting}", but there is no such ${isBareName ? 'program on PATH' : 'file'}. Correct the setting, or clear it to use the bundled zentaro-check.` };
    }
    const bundled = bundledServer(extensionPath, platform, arch);
    if (isFile(bundled)) return { command: bundled, args: SERVER_ARGS };
    const found = onPath(programName(platform), env, platform, isFile);
    if (found) return { command: found, args: SERVER_ARGS };
    return {
        error: `This Zentaro extension has no zentaro-check for ${platform}-${arch}, and none is on PATH. `
            + 'Install zentaro-check and set zentaro.path to it (or put it on PATH), then reload the window.',
    };
}

module.exports = { findServer, bundledServer };
