// 预览 in the check window: the page of a site that a template makes, opened
// in the system's browser. zentaro-preview (beside this program, else on the
// PATH) is started for the template's theme with the built-in sample site,
// once per theme while the window lives, in its --editor mode: it gives its
// address, then the page's address for each template asked about. Nothing
// here waits on the preview: answers come back through `done`.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace zentaro {

class TemplatePreviews : public QObject {
public:
    explicit TemplatePreviews(QObject* parent);
    ~TemplatePreviews() override;

    // Opens the page that uses `templateFile` in the browser; `done` gets
    // what to tell the user (the page opened, or why nothing was).
    void Preview(const QString& templateFile, std::function<void(const QString& message)> done);

private:
    class Server;
    std::map<QString, std::unique_ptr<Server>> servers_;  // by theme folder
};

// zentaro-preview beside this program, else the one on the PATH; empty when
// there is none.
QString PreviewProgram();

}  // namespace zentaro
