/*
 * Builds the reference window's attribute table: heading row 0, then row i+1 for attribute i of
 * dedecms::ReferenceAttributes. BuildControl creates each value control, records it in rows_[i]
 * and focusOrder_, and connects its change signal to changed_. Values reads rows_ back in the same
 * order, so its entries line up with the attributes. The control chosen for a row decides which
 * pointer in its Row is set, and Values reads only that one.
 */
#include "attribute_editor.h"

#include "qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace zentaro {
namespace {

// The column indices, in the same order as kHeadings.
enum Column : int { NameColumn, DefaultColumn, AcceptedColumn, MeaningColumn, ValueColumn };

constexpr const char* kHeadings[] = {"属性", "默认值", "可选值", "说明", "值"};

// Every value control gets this fixed width, so the value column lines up.
constexpr int kValueWidth = 170;
constexpr int kAcceptedWidth = 130;
// Check boxes on a line: four flag letters, or two words (listitem's
// "pageno", "option") in the value column's width.
constexpr int kLettersPerLine = 4;
constexpr int kWordsPerLine = 2;

// Labels can be selected with the mouse, so their text can be copied.
QLabel* CellLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // meanings quote markup such as <table>
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The facts' notation joins alternatives with '|'; spaced, a long list can
// wrap between them.
QString AcceptedText(std::string_view accepted) {
    QString text = ToQString(accepted);
    // For example, "left|center|right" is shown as "left | center | right".
    text.replace(u'|', QStringLiteral(" | "));
    return text;
}

}  // namespace

AttributeEditor::AttributeEditor(const dedecms::TagInfo& tag, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), changed_(std::move(changed)) {
    setObjectName(QStringLiteral("属性表格"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    for (int column = 0; column < static_cast<int>(std::size(kHeadings)); ++column) {
        auto* heading = new QLabel(QString::fromUtf8(kHeadings[column]), this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, 0, column);
    }
    // Only the meaning column stretches, taking the width the others leave.
    grid->setColumnStretch(MeaningColumn, 1);
    grid->setColumnMinimumWidth(ValueColumn, kValueWidth);

    const std::vector<const dedecms::AttributeInfo*> attributes = dedecms::ReferenceAttributes(tag);
    // rows_ is sized before the loop so that BuildControl can fill rows_[i] in place without the
    // vector growing under it.
    rows_.resize(attributes.size());
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const dedecms::AttributeInfo& attribute = *attributes[i];
        // Row 0 holds the headings, so attribute i goes on grid line i+1.
        const int line = static_cast<int>(i) + 1;
        QLabel* name = CellLabel(ToQString(attribute.name), this);
        // Names stay on one line; only the other cells wrap.
        name->setWordWrap(false);
        grid->addWidget(name, line, NameColumn);
        grid->addWidget(CellLabel(ToQString(attribute.defaultValue), this), line, DefaultColumn);
        QLabel* accepted = CellLabel(AcceptedText(attribute.accepted), this);
        accepted->setMaximumWidth(kAcceptedWidth);
        grid->addWidget(accepted, line, AcceptedColumn);
        grid->addWidget(CellLabel(ToQString(attribute.meaning), this), line, MeaningColumn);
        QWidget* control = BuildControl(attribute, rows_[i]);
        control->setObjectName(QStringLiteral("属性值_") + ToQString(attribute.name));
        // Ties the name label to its value control.
        name->setBuddy(control);
        grid->addWidget(control, line, ValueColumn, Qt::AlignTop);
    }
    // An empty row below the last one takes the spare height, keeping the rows at the top.
    grid->setRowStretch(static_cast<int>(attributes.size()) + 1, 1);
}

QWidget* AttributeEditor::BuildControl(const dedecms::AttributeInfo& attribute, Row& row) {
    const dedecms::ValueInput input = dedecms::ValueInputOf(attribute);
    const QString name = ToQString(attribute.name);
    const QString meaning = ToQString(attribute.meaning);
    const QString defaultValue = ToQString(attribute.defaultValue);
    // Values switches on this to know whether line, choice or options is filled.
    row.control = input.control;
    switch (input.control) {
        case dedecms::ValueControl::Choice: {
            row.choice = new QComboBox(this);
            // The empty first item lets a choice start unfilled, and Values then gives "".
            row.choice->addItem(QString());  // not filled in
            for (std::string_view option : input.options) row.choice->addItem(ToQString(option));
            row.choice->setEditable(input.editable);
            if (input.editable) {
                // NoInsert keeps typed text in the field without adding it to the list.
                row.choice->setInsertPolicy(QComboBox::NoInsert);
                row.choice->lineEdit()->setPlaceholderText(defaultValue);
                // An editable box reports changes through its edit text; a fixed one through its
                // index.
                connect(row.choice, &QComboBox::editTextChanged, this, [this] { changed_(); });
            } else {
                connect(row.choice, &QComboBox::currentIndexChanged, this, [this] { changed_(); });
            }
            row.choice->setFixedWidth(kValueWidth);
            row.choice->setAccessibleName(name + QStringLiteral(" 的值"));
            row.choice->setAccessibleDescription(meaning);
            row.choice->setToolTip(meaning);
            focusOrder_.push_back(row.choice);
            return row.choice;
        }
        case dedecms::ValueControl::Several: {
            auto* box = new QWidget(this);
            box->setAccessibleName(name + QStringLiteral(" 的值"));
            auto* layout = new QGridLayout(box);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setHorizontalSpacing(6);
            layout->setVerticalSpacing(2);
            // One-letter options are laid out four to a line, longer words two to a line. An empty
            // option list also counts as letters.
            const bool letters = std::ranges::all_of(input.options, [](std::string_view o) { return o.size() == 1; });
            const int perLine = letters ? kLettersPerLine : kWordsPerLine;
            const QString tip = defaultValue.isEmpty() ? meaning
                                                       : meaning + QStringLiteral("\n都不勾选时为默认值：") + defaultValue;
            for (std::string_view option : input.options) {
                const int index = static_cast<int>(row.options.size());
                auto* check = new QCheckBox(ToQString(option), box);
                check->setObjectName(QStringLiteral("属性值_%1_%2").arg(name, ToQString(option)));
                check->setAccessibleName(QStringLiteral("%1 的值：%2").arg(name, ToQString(option)));
                check->setAccessibleDescription(meaning);
                check->setToolTip(tip);
                connect(check, &QCheckBox::toggled, this, [this] { changed_(); });
                // For example, with four letters to a line, the option at index 5 goes to grid row
                // 1, column 1.
                layout->addWidget(check, index / perLine, index % perLine);
                row.options.push_back({check, std::string(option)});
                focusOrder_.push_back(check);
            }
            box->setFixedWidth(kValueWidth);
            return box;
        }
        case dedecms::ValueControl::Text:
            break;
    }
    // Reached by ValueControl::Text, which breaks out of the switch: a plain field whose
    // placeholder is the default.
    row.line = new QLineEdit(this);
    row.line->setPlaceholderText(defaultValue);
    row.line->setFixedWidth(kValueWidth);
    row.line->setAccessibleName(name + QStringLiteral(" 的值"));
    row.line->setAccessibleDescription(meaning);
    row.line->setToolTip(meaning);
    connect(row.line, &QLineEdit::textChanged, this, [this] { changed_(); });
    focusOrder_.push_back(row.line);
    return row.line;
}

std::vector<std::string> AttributeEditor::Values() const {
    std::vector<std::string> values;
    values.reserve(rows_.size());
    for (const Row& row : rows_) {
        switch (row.control) {
            case dedecms::ValueControl::Text:
                values.push_back(ToUtf8(row.line->text()));
                break;
            case dedecms::ValueControl::Choice:
                values.push_back(ToUtf8(row.choice->currentText()));
                break;
            case dedecms::ValueControl::Several: {
                std::string joined;
                // Joined in option order, not tick order: ticking "c" and then "a" from the
                // options a, b, c gives "a,c"; nothing ticked gives "".
                for (const Option& option : row.options) {
                    if (!option.box->isChecked()) continue;
                    if (!joined.empty()) joined += ',';
                    joined += option.option;
                }
                values.push_back(std::move(joined));
                break;
            }
        }
    }
    return values;
}

}  // namespace zentaro
