/*
 * Opens a template's preview in the browser through a zentaro-preview process, one per theme
 * folder. Preview finds the template's theme, reuses or creates that theme's Server, and sends the
 * template's absolute path as one line on the process's input. The Server queues each question
 * with its callback; the first JSON line the process writes gives its address, and every later
 * line answers the oldest waiting question, so answers must come in the order asked. A timeout, a
 * failed start or the process stopping answers everything still waiting with the reason and marks
 * the server ended, so the next Preview replaces it.
 */
#include "template_preview.h"

#include "dedecms/files/theme_folder.h"
#include "qt_text.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <filesystem>

namespace zentaro {
namespace {

// The first run makes the sample site's database; a piece may take the
// preview several pages to place.
constexpr int kAnswerWaitMs = 30000;
// After its input ends the preview stops by itself; this long at most.
constexpr int kStopWaitMs = 2000;

// The UTF-8 bytes are passed as char8_t so the path reads them as UTF-8, not in the local code
// page.
std::filesystem::path PathOf(const QString& file) {
    const std::string utf8 = ToUtf8(file);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

QString TextOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Looks beside the running program first, then on the search path; an empty result means neither
// has it, which Ask reports.
QString PreviewProgram() {
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("zentaro-preview.exe");
#else
    const QString name = QStringLiteral("zentaro-preview");
#endif
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo(beside).isExecutable()) return beside;
    return QStandardPaths::findExecutable(name);
}

// One zentaro-preview and the questions waiting for its answers, in order.
class TemplatePreviews::Server : public QObject {
public:
    explicit Server(const QString& theme) {
        // The program itself is set only in Ask, when the process is first started.
        process_.setArguments({QStringLiteral("--editor"), QStringLiteral("--port"), QStringLiteral("0"), theme});
        connect(&process_, &QProcess::readyReadStandardOutput, this, [this] { ReadAnswers(); });
        // Its log (a line per request) is not kept, but for the last line, which says why it stopped.
        connect(&process_, &QProcess::readyReadStandardError, this, [this] {
            const QString said = QString::fromUtf8(process_.readAllStandardError()).trimmed();
            // Only the last line of each read is kept, so lastSaid_ holds the newest line seen.
            if (!said.isEmpty()) lastSaid_ = said.section(u'\n', -1);
        });
        connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) Fail(QStringLiteral("无法启动预览服务器 zentaro-preview：%1").arg(process_.errorString()));
        });
        connect(&process_, &QProcess::finished, this, [this] {
            const QString rest = QString::fromUtf8(process_.readAllStandardError()).trimmed();
            if (!rest.isEmpty()) lastSaid_ = rest.section(u'\n', -1);
            Fail(lastSaid_.isEmpty() ? QStringLiteral("预览服务器已经停止")
                                     : QStringLiteral("预览服务器已经停止：%1").arg(lastSaid_));
        });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            Fail(QStringLiteral("预览服务器没有在 %1 秒内回答").arg(kAnswerWaitMs / 1000));
            // Fail has already emptied the queue, so the finished signal of the killed process
            // finds nothing left to answer.
            process_.kill();
        });
    }

    ~Server() override {
        // Disconnecting first keeps finished and errorOccurred from calling Fail while the process
        // is being stopped here.
        disconnect(&process_, nullptr, this, nullptr);
        if (process_.state() == QProcess::NotRunning) return;
        // Closing its input lets it stop on its own; kill follows only if it has not ended within
        // kStopWaitMs.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(kStopWaitMs)) {
            process_.kill();
            process_.waitForFinished(kStopWaitMs);
        }
    }

    bool Ended() const { return ended_; }

    void Ask(const QString& templateFile, std::function<void(const QString&)> done) {
        if (process_.state() == QProcess::NotRunning) {
            const QString program = PreviewProgram();
            if (program.isEmpty()) {
                done(QStringLiteral("找不到预览服务器 zentaro-preview：它应当和本程序在同一个文件夹里"));
                return;
            }
            process_.setProgram(program);
            process_.start();
        }
        waiting_.push_back({templateFile, std::move(done)});
        process_.write((templateFile + u'\n').toUtf8());
        // One timer covers the waiting questions: it is started here only when idle, and
        // ReadAnswers restarts it after each batch of answers while some still wait.
        if (!timer_.isActive()) timer_.start(kAnswerWaitMs);
    }

private:
    struct Question {
        QString templateFile;
        std::function<void(const QString&)> done;
    };

    void ReadAnswers() {
        buffer_ += process_.readAllStandardOutput();
        for (qsizetype end = buffer_.indexOf('\n'); end >= 0; end = buffer_.indexOf('\n')) {
            const QByteArray line = buffer_.left(end).trimmed();
            buffer_.remove(0, end + 1);
            const QJsonObject answer = QJsonDocument::fromJson(line).object();
            // The first line carries only the server's address and answers no question.
            if (address_.isEmpty()) {
                address_ = answer.value(QStringLiteral("address")).toString();
                continue;
            }
            // An answer that arrives with nothing waiting, such as one after Fail, is dropped.
            if (waiting_.empty()) continue;
            Question question = std::move(waiting_.front());
            waiting_.pop_front();
            question.done(Open(answer));
        }
        if (waiting_.empty()) timer_.stop();
        else timer_.start(kAnswerWaitMs);
    }

    static QString Open(const QJsonObject& answer) {
        // When found is false, the answer's message is reported; otherwise the address is opened
        // and the reply names the page and whether it includes the template.
        if (!answer.value(QStringLiteral("found")).toBool()) {
            return QStringLiteral("没有可以预览的页面：%1").arg(answer.value(QStringLiteral("message")).toString());
        }
        const QString address = answer.value(QStringLiteral("address")).toString();
        const QString page = answer.value(QStringLiteral("page")).toString();
        const QString how = answer.value(QStringLiteral("included")).toBool() ? QStringLiteral("（它包含这个模板）") : QString();
        if (!QDesktopServices::openUrl(QUrl(address))) {
            return QStringLiteral("无法打开浏览器，请手动访问 %1").arg(address);
        }
        return QStringLiteral("已在浏览器里打开%1%2：%3").arg(page, how, address);
    }

    // Every question still waiting gets the reason; the server is not used again.
    void Fail(const QString& reason) {
        ended_ = true;
        timer_.stop();
        std::deque<Question> waiting;
        waiting.swap(waiting_);
        for (Question& question : waiting) question.done(reason);
    }

    QProcess process_;
    QString lastSaid_;
    QTimer timer_;
    QByteArray buffer_;
    QString address_;
    std::deque<Question> waiting_;
    bool ended_ = false;
};

TemplatePreviews::TemplatePreviews(QObject* parent) : QObject(parent) {}
TemplatePreviews::~TemplatePreviews() = default;

void TemplatePreviews::Preview(const QString& templateFile, std::function<void(const QString& message)> done) {
    const QString theme = TextOf(dedecms::ThemeOfTemplate(PathOf(templateFile)));
    // operator[] adds an empty slot for a new theme, which is filled just below.
    std::unique_ptr<Server>& server = servers_[theme];
    // One that stopped (or never started) is replaced by a new one.
    if (server && server->Ended()) server.reset();
    if (!server) server = std::make_unique<Server>(theme);
    server->Ask(QFileInfo(templateFile).absoluteFilePath(), std::move(done));
}

}  // namespace zentaro
