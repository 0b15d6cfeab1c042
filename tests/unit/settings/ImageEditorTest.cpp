/*
 * Checks how ImageEditor::Read picks the image editor. A settings file in the program folder wins.
 * Otherwise the first program the finder accepts is used, with pinta preferred over gimp. With
 * neither, it falls back to xdg-open. A temporary directory serves as the program folder, so the
 * file can be written for the last case.
 */
#include "settings/ImageEditor.h"
#include "platform/ProgramFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ImageEditorSetting, TheUsersLineElseAnEditorFoundElseTheDesktopsViewer) {
    QTemporaryDir dir;
    ProgramFolder folder(dir.path());
    const auto none = [](const QString&) { return false; };
    EXPECT_EQ(ImageEditor::Read(folder, none).Program, QStringLiteral("xdg-open"));
    const auto pintaAndGimp = [](const QString& program) {
        return program == u"pinta" || program == u"gimp";
    };
    EXPECT_EQ(ImageEditor::Read(folder, pintaAndGimp).Program, QStringLiteral("pinta"));
    ASSERT_TRUE(
        folder.WriteText(ImageEditor::FileName, QStringLiteral("\r\n\"/opt/My Editor/paint\" -n --x\r\n")));
    const ImageEditor named = ImageEditor::Read(folder, none);
    EXPECT_EQ(named.Program, QStringLiteral("/opt/My Editor/paint"));
    EXPECT_EQ(named.Arguments, (QStringList{QStringLiteral("-n"), QStringLiteral("--x")}));
}
