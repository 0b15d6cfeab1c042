#pragma once

#include <QString>

class FormGeometry;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The steps every form takes to make a control: each is made on the form with its object name (none
// where the name is empty), its caption and, where its caption would not do, the name a screen reader
// reads for it. The controls take the tab order in which they are made.
namespace FormControls {

QLabel* Label(QWidget& form, const QString& name, const QString& caption);
// A text box its label names: the label's access key takes the focus to the box, and a screen reader
// reads the box by the label's caption unless given another name.
QLineEdit* TextBox(QWidget& form, const QString& name, QLabel& label, const QString& accessibleName = {});
QPushButton* Button(QWidget& form, const QString& name, const QString& caption,
                    const QString& accessibleName = {});
QCheckBox* CheckBox(QWidget& form, const QString& name, const QString& caption);
QRadioButton* OptionButton(QWidget& form, const QString& name, const QString& caption,
                           const QString& accessibleName = {});
// The control at the form's design place, given in twips.
void Place(QWidget& control, const FormGeometry& at, int left, int top, int width, int height);

} // namespace FormControls
