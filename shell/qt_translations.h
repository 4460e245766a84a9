// Qt's own texts (file dialogs, message boxes, the edit menus of text fields)
// in Chinese, like every other text of the program.
#pragma once

class QCoreApplication;

namespace zentaro {

// Installs Qt's Chinese translations (qtbase_zh_CN.qm) into `app`, read from
// a `translations` folder beside the program (where the Windows build
// carries them) or else from Qt's own translations folder (where Debian's
// qt6-translations-l10n puts them), and makes Chinese the default locale.
// False when no translation file was found: Qt's texts stay English.
bool LoadQtTranslations(QCoreApplication& app);

}  // namespace zentaro
