// Which zentaro-check is started, on a file system described by a list of
// files, and which documents show findings.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { findServer } = require('../server_command');

const EXT = '/ext';
const LINUX_BUNDLED = path.join(EXT, 'server/linux-x64/zentaro-check');
const WINDOWS_BUNDLED = path.join(EXT, 'server/win32-x64/zentaro-check.exe');

const cases = [
    { name: 'the bundled program', files: [LINUX_BUNDLED, '/usr/bin/zentaro-check'], expect: LINUX_BUNDLED },
    { name: 'the setting before the bundled program', configured: '/opt/z/zentaro-check',
      files: [LINUX_BUNDLED, '/opt/z/zentaro-check'], expect: '/opt/z/zentaro-check' },
    { name: 'a setting of spaces counts as empty', configured: '  ', files: [LINUX_BUNDLED], expect: LINUX_BUNDLED },
    { name: 'PATH when nothing is bundled', files: ['/usr/bin/zentaro-check'], expect: '/usr/bin/zentaro-check' },
    { name: 'the first folder of PATH that has it', files: ['/usr/local/bin/zentaro-check', '/usr/bin/zentaro-check'],
      expect: '/usr/local/bin/zentaro-check' },
    { name: 'a setting naming a missing file is not replaced by another program', configured: '/nowhere/zentaro-check',
      files: [LINUX_BUNDLED], error: /zentaro\.path is set to "\/nowhere\/zentaro-check"/ },
    { name: 'a bare name in the setting is looked up on PATH', configured: 'zentaro-check-nightly',
      files: [LINUX_BUNDLED, '/usr/bin/zentaro-check-nightly'], expect: '/usr/bin/zentaro-check-nightly' },
    { name: 'a bare name not on PATH', configured: 'zentaro-check-nightly', files: [LINUX_BUNDLED],
      error: /no such program on PATH/ },
    { name: 'nothing bundled, nothing on PATH', files: [], error: /no zentaro-check for linux-x64, and none is on PATH/ },
    { name: 'another architecture does not take the x64 program', arch: 'arm64', files: [LINUX_BUNDLED],
      error: /no zentaro-check for linux-arm64/ },
    { name: 'Windows: the bundled .exe', platform: 'win32', files: [WINDOWS_BUNDLED], expect: WINDOWS_BUNDLED },
    { name: 'Windows: not bundled yet, found on Path', platform: 'win32', env: { Path: 'C:\\Tools;C:\\Zentaro' },
      files: ['C:\\Zentaro\\zentaro-check.exe'], expect: 'C:\\Zentaro\\zentaro-check.exe' },
    { name: 'Windows: not bundled and not on Path', platform: 'win32', env: { Path: 'C:\\Tools' }, files: [],
      error: /no zentaro-check for win32-x64.*set zentaro\.path/ },
];

test.describe('the zentaro-check that is started', () => {
    for (const c of cases) {
        test.it(c.name, () => {
            const files = new Set(c.files);
            const result = findServer({
                configured: c.configured ?? '',
                extensionPath: EXT,
                platform: c.platform ?? 'linux',
                arch: c.arch ?? 'x64',
                env: c.env ?? { PATH: '/usr/local/bin:/usr/bin' },
                isFile: (file) => files.has(file),
            });
            if (c.error) {
                assert.match(result.error, c.error);
                assert.equal(result.command, undefined);
            } else {
                assert.deepEqual(result, { command: c.expect, args: ['--lsp'] });
            }
        });
    }
});
