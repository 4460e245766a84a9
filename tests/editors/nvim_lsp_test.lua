-- zentaro-check --lsp with Neovim's own LSP client as the editor: a template
-- with Chinese text and known faults is opened, edited, hovered, completed
-- and fixed, and what Neovim receives and does is checked. Neovim 0.7's API
-- (start_client and buf_attach_client; vim.lsp.start came later).
--
--   ZENTARO_CHECK=build/app/zentaro-check ZENTARO_FIXTURE=tests/editors/fixtures/article.htm \
--     nvim --headless --clean -n -i NONE -c "luafile tests/editors/nvim_lsp_test.lua"
--
-- Exits 0 when everything holds, 1 with the reason on stderr otherwise.

-- Long enough for a loaded machine; the test waits for events, never sleeps.
local TIMEOUT_MS = 10000

local checker = os.getenv('ZENTARO_CHECK')
local fixture = os.getenv('ZENTARO_FIXTURE')

local function fail(message)
  error(message, 0)
end

local function expect(condition, message)
  if not condition then
    fail(message)
  end
end

local function wait_until(what, condition)
  expect(vim.wait(TIMEOUT_MS, condition, 10), 'timed out waiting for ' .. what)
end

-- The UTF-16 column where `needle` starts in `line`, and its byte column.
local function columns_of(line, needle)
  local byte = line:find(needle, 1, true)
  expect(byte, string.format('%q is not in %q', needle, line))
  local _, utf16 = vim.str_utfindex(line, byte - 1)
  return utf16, byte - 1
end

local function codes_of(diagnostics)
  local codes = {}
  for _, d in ipairs(diagnostics) do
    table.insert(codes, d.code)
  end
  table.sort(codes)
  return table.concat(codes, ',')
end

local function find_code(diagnostics, code)
  for _, d in ipairs(diagnostics) do
    if d.code == code then
      return d
    end
  end
  fail('no ' .. code .. ' among ' .. codes_of(diagnostics))
end

local function line_of(buf, line)
  return vim.api.nvim_buf_get_lines(buf, line, line + 1, true)[1]
end

local function run()
  expect(checker and vim.fn.executable(checker) == 1, 'ZENTARO_CHECK does not name a program: ' .. tostring(checker))
  expect(fixture and vim.fn.filereadable(fixture) == 1, 'ZENTARO_FIXTURE does not name a file: ' .. tostring(fixture))

  -- A copy in a folder of its own, so that the test never writes to the source.
  local folder = vim.fn.tempname()
  vim.fn.mkdir(folder, 'p')
  local path = folder .. '/article.htm'
  vim.fn.writefile(vim.fn.readfile(fixture, 'b'), path, 'b')

  -- The diagnostics as the server sent them (UTF-16 ranges), before Neovim
  -- turns them into byte columns.
  local published = nil
  local exit_code = nil
  local client_id = vim.lsp.start_client({
    name = 'zentaro',
    cmd = { checker, '--lsp' },
    root_dir = folder,
    handlers = {
      ['textDocument/publishDiagnostics'] = function(err, result, ctx, config)
        published = result
        return vim.lsp.handlers['textDocument/publishDiagnostics'](err, result, ctx, config)
      end,
    },
    on_exit = function(code)
      exit_code = code
    end,
  })
  expect(client_id, 'the client did not start')

  vim.cmd('edit ' .. vim.fn.fnameescape(path))
  local buf = vim.api.nvim_get_current_buf()
  expect(vim.lsp.buf_attach_client(buf, client_id), 'could not attach the client to the buffer')
  local client = vim.lsp.get_client_by_id(client_id)
  local uri = vim.uri_from_bufnr(buf)

  -- The diagnostics of the buffer's version as it is now.
  local function diagnostics_now(what)
    wait_until(what, function()
      return published ~= nil and published.uri == uri and published.version == vim.lsp.util.buf_versions[buf]
    end)
    return published.diagnostics
  end

  -- 1. Opening: each fault found, in UTF-16 units after the Chinese text.
  local opened = diagnostics_now('the diagnostics of the opened file')
  expect(codes_of(opened) == 'D003,D004,D102,D103', 'on opening: ' .. codes_of(opened))
  for _, case in ipairs({ { code = 'D102', line = 1, needle = 'titel' }, { code = 'D004', line = 2, needle = '{/dede:list }' } }) do
    local text = line_of(buf, case.line)
    local utf16, byte = columns_of(text, case.needle)
    expect(utf16 ~= byte, 'the fixture should put ' .. case.needle .. ' after CJK text')
    local range = find_code(opened, case.code).range
    local expected = { case.line, utf16, case.line, utf16 + #case.needle }
    local got = { range.start.line, range.start.character, range['end'].line, range['end'].character }
    expect(vim.deep_equal(got, expected),
      string.format('%s range: %s, expected %s', case.code, vim.inspect(got), vim.inspect(expected)))
    -- Neovim turned the UTF-16 units into the byte column of the same place.
    local shown = nil
    for _, d in ipairs(vim.diagnostic.get(buf)) do
      if d.code == case.code then
        shown = d
      end
    end
    expect(shown and shown.lnum == case.line and shown.col == byte,
      case.code .. ' is shown at the wrong byte column: ' .. vim.inspect(shown))
  end
  expect(find_code(opened, 'D102').source == 'zentaro', 'diagnostics should come from zentaro')

  -- 2. Editing: a forgotten /} swallows the next line's tags (D009), and
  -- putting it back brings the first findings back.
  local heading = line_of(buf, 0)
  local _, close_byte = columns_of(heading, '/}')
  vim.api.nvim_buf_set_text(buf, 0, close_byte, 0, close_byte + 2, {})
  local broken = diagnostics_now('the diagnostics after removing /}')
  expect(codes_of(broken) == 'D004,D009', 'after removing /}: ' .. codes_of(broken))
  local d009 = find_code(broken, 'D009').range.start
  local tag_utf16 = columns_of(heading, '{dede:field.title')
  expect(d009.line == 0 and d009.character == tag_utf16, 'D009 starts at ' .. vim.inspect(d009))
  vim.api.nvim_buf_set_lines(buf, 0, 1, true, { heading })
  local restored = diagnostics_now('the diagnostics after putting /} back')
  expect(codes_of(restored) == 'D003,D004,D102,D103', 'after putting /} back: ' .. codes_of(restored))

  -- 3. Hover over a tag's name.
  local arclist_line = line_of(buf, 1)
  local name_utf16 = columns_of(arclist_line, 'arclist')
  local hover = client.request_sync('textDocument/hover',
    { textDocument = { uri = uri }, position = { line = 1, character = name_utf16 + 2 } }, TIMEOUT_MS, buf)
  expect(hover and hover.result, 'no hover: ' .. vim.inspect(hover))
  local markdown = hover.result.contents
  expect(markdown.kind == 'markdown' and markdown.value:find('{dede:arclist}', 1, true),
    'the hover does not tell of {dede:arclist}: ' .. vim.inspect(markdown))

  -- 4. Completion, typed where a designer would: an attribute inside a tag,
  -- then a field of the block.
  local last = vim.api.nvim_buf_line_count(buf)
  vim.api.nvim_buf_set_lines(buf, last, last, true, { "<ol>{dede:arclist row='3' }<li>[field:</li>{/dede:arclist}</ol>" })
  local typed = line_of(buf, last)
  local function labels_at(character)
    local answer = client.request_sync('textDocument/completion',
      { textDocument = { uri = uri }, position = { line = last, character = character } }, TIMEOUT_MS, buf)
    expect(answer and answer.result, 'no completion: ' .. vim.inspect(answer))
    local labels = {}
    for _, item in ipairs(answer.result.items or answer.result) do
      labels[item.label] = true
    end
    return labels
  end
  local attributes = labels_at(columns_of(typed, "row='3' ") + #"row='3' ")
  expect(attributes.titlelen and attributes.orderby and not attributes.row,
    'attribute completion: ' .. vim.inspect(vim.tbl_keys(attributes)))
  local fields = labels_at(columns_of(typed, '[field:') + #'[field:')
  expect(fields.title and fields.arcurl, 'field completion: ' .. vim.inspect(vim.tbl_keys(fields)))
  vim.api.nvim_buf_set_lines(buf, last, last + 1, true, {})

  -- 5. The safe fix of {/dede:list }, applied as Neovim applies edits.
  local before = diagnostics_now('the diagnostics before the fix')
  local d004 = find_code(before, 'D004')
  local actions = client.request_sync('textDocument/codeAction',
    { textDocument = { uri = uri }, range = d004.range, context = { diagnostics = { d004 } } }, TIMEOUT_MS, buf)
  expect(actions and actions.result, 'no code actions: ' .. vim.inspect(actions))
  local fix = nil
  for _, action in ipairs(actions.result) do
    if action.kind == 'quickfix' and action.isPreferred and action.diagnostics and action.diagnostics[1].code == 'D004' then
      fix = action
    end
  end
  expect(fix and fix.edit, 'no safe fix for D004 among ' .. vim.inspect(actions.result))
  vim.lsp.util.apply_workspace_edit(fix.edit, 'utf-16')
  local fixed_line = line_of(buf, 2)
  expect(fixed_line == "<ul>{dede:list pagesize='10'}<li>列表：[field:title/]</li>{/dede:list}</ul>",
    'after the fix: ' .. fixed_line)
  local after = diagnostics_now('the diagnostics after the fix')
  expect(codes_of(after) == 'D102,D103', 'after the fix: ' .. codes_of(after))

  -- 6. Shutdown and exit as the protocol has them: the server ends with 0.
  vim.lsp.stop_client(client_id)
  wait_until('the server to exit', function()
    return exit_code ~= nil
  end)
  expect(exit_code == 0, 'the server exited with ' .. tostring(exit_code))
end

local ok, message = xpcall(run, function(m)
  return tostring(m)
end)
if ok then
  vim.cmd('qall!')
else
  io.stderr:write('nvim_lsp_test: ' .. message .. '\n')
  -- No server left behind when a check failed half-way.
  vim.lsp.stop_client(vim.lsp.get_active_clients(), true)
  vim.cmd('cquit 1')
end
