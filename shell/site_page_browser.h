// A page rendered from the sample site's data, shown with the sample site's
// pictures where it links to them, and nothing for any other address: a
// page must not make the window read files or go out to the network.
// Links are not followed (they lead to the site, which is not here).
#pragma once

#include <QTextBrowser>

namespace zentaro {

class SitePageBrowser : public QTextBrowser {
public:
    explicit SitePageBrowser(QWidget* parent = nullptr) : QTextBrowser(parent) {
        setOpenLinks(false);
        // Tab goes on to the next control rather than from link to link.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setTabChangesFocus(true);
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace zentaro
