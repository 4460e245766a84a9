// The attribute table of the reference window: one row per attribute of a
// tag (dedecms::ReferenceAttributes) with its name, default, accepted values
// and meaning, and a control to fill its value, chosen by
// dedecms::ValueInputOf: a drop-down, one check box per option of an
// attribute that takes several values (flag letters, listitem's parts), or a
// plain field whose placeholder is the default.
//
// Control names (objectName): the value control of attribute NAME is
// "属性值_NAME" (a QLineEdit, a QComboBox, or a QWidget holding the check
// boxes "属性值_NAME_OPTION").
#pragma once

#include "dedecms/reference/tag_reference.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zentaro {

class AttributeEditor : public QWidget {
public:
    // `changed` runs after every keystroke, pick or tick in a value control.
    AttributeEditor(const dedecms::TagInfo& tag, std::function<void()> changed, QWidget* parent = nullptr);

    // The values, parallel to dedecms::ReferenceAttributes(tag); empty where
    // nothing is filled in. Exactly as typed: nothing is trimmed.
    std::vector<std::string> Values() const;

    // The controls that take the keyboard focus, in table order.
    const std::vector<QWidget*>& FocusOrder() const { return focusOrder_; }

private:
    struct Option {
        QCheckBox* box = nullptr;
        std::string option;
    };
    struct Row {
        dedecms::ValueControl control = dedecms::ValueControl::Text;
        QLineEdit* line = nullptr;
        QComboBox* choice = nullptr;
        std::vector<Option> options;  // ticked ones joined by commas
    };

    QWidget* BuildControl(const dedecms::AttributeInfo& attribute, Row& row);

    std::function<void()> changed_;
    std::vector<Row> rows_;
    std::vector<QWidget*> focusOrder_;
};

}  // namespace zentaro
