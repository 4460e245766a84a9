-- zentaro.preview from Neovim's own LSP client: the lens 预览此模板 on a
-- template's first line runs the command, zentaro-check starts the
-- zentaro-preview beside it, and the address it answers with serves the page
-- made from the template; stopping the client stops the preview too.
-- Neovim 0.7's API.
--
--   ZENTARO_CHECK=build/app/zentaro-check ZENTARO_FIXTURE=tests/render/themes/default/list_article.htm \
--     nvim --headless --clean -n -i NONE -c "luafile tests/editors/nvim_preview_test.lua"
--
-- Exits 0 when everything holds, 1 with the reason on stderr otherwise.

-- Long enough for a loaded machine and a first run that makes the sample
-- site's database; the test waits for events, never sleeps.
local TIMEOUT_MS = 30000

local checker = os.getenv('ZENTARO_CHECK')
local template = os.getenv('ZENTARO_FIXTURE')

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

-- GET over libuv's TCP: the status line and body, or nil and the error.
local function http_get(address)
  local host, port, path = address:match('^http://([%d%.]+):(%d+)(/.*)$')
  expect(host, 'not an address on 127.0.0.1: ' .. address)
  local tcp = vim.loop.new_tcp()
  local chunks, finished, failure = {}, false, nil
  tcp:connect(host, tonumber(port), function(err)
    if err then
      failure, finished = err, true
      tcp:close()
      return
    end
    tcp:write('GET ' .. path .. ' HTTP/1.1\r\nHost: ' .. host .. ':' .. port .. '\r\nConnection: close\r\n\r\n')
    tcp:read_start(function(read_error, data)
      if read_error or not data then
        failure = read_error
        finished = true
        tcp:close()
        return
      end
      table.insert(chunks, data)
    end)
  end)
  wait_until('the answer from ' .. address, function()
    return finished
  end)
  if failure then
    return nil, failure
  end
  local response = table.concat(chunks)
  return response:match('^([^\r\n]*)'), response:match('\r\n\r\n(.*)$') or ''
end

local function run()
  expect(checker and vim.fn.executable(checker) == 1, 'ZENTARO_CHECK does not name a program: ' .. tostring(checker))
  expect(template and vim.fn.filereadable(template) == 1, 'ZENTARO_FIXTURE does not name a file: ' .. tostring(template))

  local exit_code = nil
  local client_id = vim.lsp.start_client({
    name = 'zentaro',
    cmd = { checker, '--lsp' },
    root_dir = vim.fn.fnamemodify(template, ':h'),
    on_exit = function(code)
      exit_code = code
    end,
  })
  expect(client_id, 'the client did not start')
  vim.cmd('edit ' .. vim.fn.fnameescape(template))
  local buf = vim.api.nvim_get_current_buf()
  expect(vim.lsp.buf_attach_client(buf, client_id), 'could not attach the client to the buffer')
  local client = vim.lsp.get_client_by_id(client_id)
  wait_until('the server to be initialized', function()
    return client.initialized
  end)
  local commands = client.server_capabilities.executeCommandProvider
  expect(commands and vim.tbl_contains(commands.commands, 'zentaro.preview'),
    'zentaro.preview is not offered: ' .. vim.inspect(commands))

  -- 1. The lens on the first line, and its command run as a lens's is.
  local lenses = client.request_sync('textDocument/codeLens', { textDocument = { uri = vim.uri_from_bufnr(buf) } },
    TIMEOUT_MS, buf)
  expect(lenses and lenses.result and #lenses.result == 1, 'lenses: ' .. vim.inspect(lenses))
  local lens = lenses.result[1]
  expect(lens.range.start.line == 0 and lens.command.title == '预览此模板', 'the lens: ' .. vim.inspect(lens))
  local answer = client.request_sync('workspace/executeCommand', lens.command, TIMEOUT_MS, buf)
  expect(answer and answer.result and answer.result.found, 'zentaro.preview answered ' .. vim.inspect(answer))
  local page = answer.result
  expect(page.path == '/a/news/', 'the page of list_article.htm: ' .. vim.inspect(page))

  -- 2. The address serves the channel's list made from the template, with
  -- the sample site's data and the live reload script.
  local status, body = http_get(page.address)
  expect(status and status:find(' 200 ', 1, true), 'GET ' .. page.address .. ': ' .. tostring(status) .. ' ' .. tostring(body))
  expect(body:find('<title>新闻动态_青岚网络</title>', 1, true), 'not the channel page: ' .. body:sub(1, 400))
  expect(body:find('data-zentaro-preview', 1, true), 'no live reload script in the page')

  -- 3. Stopping the client ends the server and the preview it started.
  vim.lsp.stop_client(client_id)
  wait_until('the server to exit', function()
    return exit_code ~= nil
  end)
  expect(exit_code == 0, 'the server exited with ' .. tostring(exit_code))
  local gone = nil
  wait_until('the preview to stop', function()
    gone = select(1, http_get(page.address)) == nil
    return gone
  end)
end

local ok, message = xpcall(run, function(m)
  return tostring(m)
end)
if ok then
  vim.cmd('qall!')
else
  io.stderr:write('nvim_preview_test: ' .. message .. '\n')
  vim.lsp.stop_client(vim.lsp.get_active_clients(), true)
  vim.cmd('cquit 1')
end
