/*
 * Creates the controls every form uses, each parented to the form so that Qt deletes it with the
 * form. Place puts a control at its design position by converting twips through FormGeometry.
 * Named is the shared last step: it applies the object name and the accessible name when they are
 * given.
 */
#include "ui/FormControls.h"

#include "ui/FormGeometry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace FormControls {

namespace {

template <typename Control>
Control* Named(Control* control, const QString& name, const QString& accessibleName) {
    // An empty string leaves Qt's default in place, so callers pass {} to skip either name.
    if (!name.isEmpty()) {
        control->setObjectName(name);
    }
    if (!accessibleName.isEmpty()) {
        control->setAccessibleName(accessibleName);
    }
    return control;
}

} // namespace

QLabel* Label(QWidget& form, const QString& name, const QString& caption) {
    return Named(new QLabel(caption, &form), name, {});
}

QLineEdit* TextBox(QWidget& form, const QString& name, QLabel& label, const QString& accessibleName) {
    // With no accessible name given, the label's text is used as it stands, including any "&"
    // access-key mark.
    auto* box = Named(new QLineEdit(&form), name, accessibleName.isEmpty() ? label.text() : accessibleName);
    label.setBuddy(box);
    return box;
}

QPushButton* Button(QWidget& form, const QString& name, const QString& caption,
                    const QString& accessibleName) {
    return Named(new QPushButton(caption, &form), name, accessibleName);
}

QCheckBox* CheckBox(QWidget& form, const QString& name, const QString& caption) {
    return Named(new QCheckBox(caption, &form), name, {});
}

QRadioButton* OptionButton(QWidget& form, const QString& name, const QString& caption,
                           const QString& accessibleName) {
    return Named(new QRadioButton(caption, &form), name, accessibleName);
}

void Place(QWidget& control, const FormGeometry& at, int left, int top, int width, int height) {
    // The conversion goes through FormGeometry::Rect, which rounds each of the four values on its
    // own.
    control.setGeometry(at.Rect(left, top, width, height));
}

} // namespace FormControls
