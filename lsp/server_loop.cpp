/*
 * Runs a JSON-RPC session over two streams. A reader thread turns framed input into Incoming
 * entries on a shared MessageQueue, and records cancelled ids there directly. The calling thread
 * pops entries one at a time, and Loop checks their shape, answers malformed ones with errors and
 * hands requests and notifications to the MessageHandler. Outgoing serializes writes so the
 * handler may send from other threads. The loop ends when a notification or the end of input
 * yields an exit status.
 */
#include "lsp/server_loop.h"

#include "lsp/message_framing.h"
#include "lsp/message_queue.h"

#include <exception>
#include <thread>

namespace zentaro::lsp {
namespace {

// Reads messages on a thread of its own until the input ends.
void ReadInput(std::istream& in, MessageQueue& queue) {
    while (true) {
        IncomingMessage read = ReadMessage(in);
        if (read.status == IncomingMessage::Status::End) break;
        if (read.status == IncomingMessage::Status::BadHeader) {
            queue.Push({Incoming::Kind::BadHeader, nullptr, std::move(read.error)});
            continue;
        }
        Json message = Json::parse(read.body, nullptr, false);
        if (message.is_discarded()) {
            queue.Push({Incoming::Kind::BadJson, nullptr, "消息不是合法的 JSON"});
            continue;
        }
        // Handled here rather than queued, so a cancellation lands in the cancelled set while the
        // request it names may still be waiting in the queue; a cancellation without an id is
        // dropped.
        if (message.is_object() && message.value("method", "") == "$/cancelRequest") {
            const auto params = message.find("params");
            if (params != message.end() && params->is_object() && params->contains("id")) queue.Cancel((*params)["id"]);
            continue;
        }
        queue.Push({Incoming::Kind::Message, std::move(message), {}});
    }
    // Pushed last so that the Pop waiting in RunServerLoop wakes and the handler decides the exit
    // status.
    queue.Push({Incoming::Kind::End, nullptr, {}});
}

class Loop {
public:
    Loop(MessageQueue& queue, Outgoing& out, std::ostream& log, std::string prefix, MessageHandler& handler)
        : queue_(queue), out_(out), log_(log), prefix_(std::move(prefix)), handler_(handler) {}

    // Answers one message; the exit status once the server should end.
    std::optional<int> Handle(const Incoming& incoming) {
        switch (incoming.kind) {
            case Incoming::Kind::End:
                log_ << prefix_ << "输入已结束，服务退出\n";
                return handler_.InputEnded();
            case Incoming::Kind::BadHeader:
            case Incoming::Kind::BadJson:
                log_ << prefix_ << incoming.error << '\n';
                // The id of an unreadable message cannot be known, so the error goes out with a
                // null id.
                out_.Send(ErrorResponse(nullptr, ErrorCode::ParseError, incoming.error));
                return std::nullopt;
            case Incoming::Kind::Message: break;
        }
        return Dispatch(incoming.message);
    }

private:
    std::optional<int> Dispatch(const Json& message) {
        if (!message.is_object()) {
            out_.Send(ErrorResponse(nullptr, ErrorCode::InvalidRequest, "消息应是一个 JSON 对象"));
            return std::nullopt;
        }
        const auto id = message.find("id");
        const bool validId = id != message.end() && (id->is_number_integer() || id->is_string());
        const auto method = message.find("method");
        if (method == message.end() || !method->is_string()) {
            // A response to a request of the server's: nothing to do.
            if (validId && (message.contains("result") || message.contains("error"))) return std::nullopt;
            // Anything else without a method is rejected, including a result whose id is bad; the
            // id is echoed only when it is an integer or a string.
            out_.Send(ErrorResponse(validId ? *id : Json(nullptr), ErrorCode::InvalidRequest, "消息没有 method"));
            return std::nullopt;
        }
        const Json params = message.value("params", Json::object());
        const std::string& name = method->get_ref<const std::string&>();
        if (id == message.end()) return handler_.Notify(name, params);
        if (!validId) {
            out_.Send(ErrorResponse(nullptr, ErrorCode::InvalidRequest, "id 只能是整数或字符串"));
            return std::nullopt;
        }
        // Only requests not yet started can be cancelled; the id is forgotten once taken, so a
        // later request that reuses it is answered normally.
        if (queue_.TakeCancelled(*id)) {
            out_.Send(ErrorResponse(*id, ErrorCode::RequestCancelled, "请求已取消"));
            return std::nullopt;
        }
        try {
            out_.Send(ResponseTo(*id, handler_.Request(name, params)));
        } catch (const RequestError& error) {
            out_.Send(ErrorResponse(*id, error.code, error.message));
        } catch (const Json::exception& e) {
            out_.Send(ErrorResponse(*id, ErrorCode::InvalidParams, std::string("参数有误：") + e.what()));
        } catch (const std::exception& e) {
            log_ << prefix_ << name << " 出错：" << e.what() << '\n';
            out_.Send(ErrorResponse(*id, ErrorCode::InternalError, e.what()));
        }
        return std::nullopt;
    }

    MessageQueue& queue_;
    Outgoing& out_;
    std::ostream& log_;
    std::string prefix_;
    MessageHandler& handler_;
};

}  // namespace

void Outgoing::Send(const Json& message) {
    // Serialized before locking, so the lock covers only the write and each header and body pair
    // goes out whole.
    const std::string body = Serialize(message);
    std::lock_guard lock(mutex_);
    WriteMessage(out_, body);
}

int RunServerLoop(std::istream& in, std::ostream& out, std::ostream& log, const ServerLoopOptions& options,
                  const std::function<std::unique_ptr<MessageHandler>(Outgoing&)>& makeHandler) {
    // Shared with the reader, which may still wait for input after `exit`.
    auto queue = std::make_shared<MessageQueue>();
    // std::cin is tied to std::cout: each read would flush the output from
    // the reader's thread, unlocked, racing a thread that sends (bytes of a
    // message written twice or lost). Only Outgoing touches the output.
    in.tie(nullptr);
    // The lambda holds its own copy of the shared_ptr, so a detached reader keeps the queue alive
    // after this function returns.
    std::thread reader([&in, queue] { ReadInput(in, *queue); });
    std::optional<int> status;
    {
        Outgoing outgoing(out);
        // Declared after outgoing, the handler is destroyed first when the block closes, so it
        // never outlives the Outgoing it was given.
        const std::unique_ptr<MessageHandler> handler = makeHandler(outgoing);
        Loop loop(*queue, outgoing, log, options.name.empty() ? std::string() : options.name + ": ", *handler);
        while (!status) status = loop.Handle(queue->Pop());
    }
    // A std::thread must be joined or detached before it is destroyed, or std::terminate is
    // called; joining here blocks until the input really ends.
    if (options.joinReader) {
        reader.join();
    } else {
        reader.detach();
    }
    return *status;
}

}  // namespace zentaro::lsp
