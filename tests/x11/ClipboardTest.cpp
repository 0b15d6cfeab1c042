// The clipboard on a real X server, against another client (xclip).

#include "ChildProcess.h"
#include "ProcessRunner.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace x11test {
namespace {

// This goes before every xclip argument, so xclip works on CLIPBOARD rather than its default, the
// primary selection.
const QStringList ClipboardSelection = {QStringLiteral("-selection"), QStringLiteral("clipboard")};

class ClipboardTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        // The xclip check runs only when the base SetUp did not skip already, and a missing xclip
        // becomes a skip instead of a failure.
        if (!IsSkipped() && !ProgramInstalled("xclip"))
            GTEST_SKIP() << "xclip is not installed";
    }

    ProcessResult Xclip(const QStringList& arguments) {
        return RunProcess("xclip", ClipboardSelection + arguments, Pump());
    }

    // A 7×5 fill with one pixel at (3, 2) set apart, encoded to PNG in memory. The test compares
    // these exact bytes after they go round the clipboard.
    QByteArray SamplePng() {
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 90));
        image.setPixel(3, 2, qRgb(1, 2, 3));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QTemporaryDir folder_;
};

TEST_F(ClipboardTest, TextTravelsBothWays) {
    // The umlauts, the euro sign and the CJK character check that the text travels as UTF-8 in
    // both directions.
    const QString ours = QStringLiteral("From the program: äöü € \u4e2d");
    ASSERT_TRUE(Platform().SetClipboardText(ours));
    const ProcessResult read = Xclip({QStringLiteral("-o")});
    ASSERT_TRUE(read.Finished);
    EXPECT_EQ(QString::fromUtf8(read.Output), ours);

    const QString theirs = QStringLiteral("From xclip");
    const QString path = folder_.filePath("theirs.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(theirs.toUtf8());
    file.close();
    ASSERT_TRUE(Xclip({QStringLiteral("-i"), path}).Finished);
    // This is polled because the new selection owner is seen only after xclip has taken the
    // clipboard.
    EXPECT_TRUE(WaitFor([&] { return Platform().GetClipboardText() == theirs; }, Pump()))
        << "read \"" << Platform().GetClipboardText().toStdString() << "\"";

    ASSERT_TRUE(Platform().ClearClipboard());
    EXPECT_EQ(Platform().GetClipboardText(), QString());
    // After ClearClipboard, xclip must no longer read back the text it set earlier.
    EXPECT_NE(Xclip({QStringLiteral("-o")}).Output, theirs.toUtf8());
}

TEST_F(ClipboardTest, SaveAndRestoreKeepAnImageIntact) {
    const QByteArray png = SamplePng();
    const QString path = folder_.filePath("image.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    ASSERT_TRUE(
        Xclip({QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-i"), path}).Finished);

    ClipboardSnapshot snapshot;
    // The lambda saves the clipboard again on every poll, so `snapshot` ends up as the copy that
    // held the exact PNG bytes.
    const auto holdsPng = [&] {
        snapshot = Platform().SaveClipboard();
        for (const auto& [format, bytes] : snapshot.Formats)
            if (format == QLatin1String("image/png"))
                return bytes == png;
        return false;
    };
    ASSERT_TRUE(WaitFor(holdsPng, Pump())) << "the saved clipboard lacks the image";

    // The clipboard is overwritten first, so the later read finds the image only if
    // RestoreClipboard put it back.
    ASSERT_TRUE(Platform().SetClipboardText(QStringLiteral("something else")));
    ASSERT_TRUE(Platform().RestoreClipboard(snapshot));
    const ProcessResult restored =
        Xclip({QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
    ASSERT_TRUE(restored.Finished);
    EXPECT_EQ(restored.Output, png);

    // Restoring a default-constructed snapshot must leave the clipboard with no formats at all.
    ASSERT_TRUE(Platform().RestoreClipboard(ClipboardSnapshot{}));
    EXPECT_TRUE(Platform().SaveClipboard().IsEmpty()) << "an empty snapshot empties the clipboard";
}

TEST_F(ClipboardTest, OneFormatIsReadByItsType) {
    // Only xclip offers this format, so GetClipboardData has to ask for it by its exact type name.
    const QString hintFormat = QStringLiteral("x-kde-passwordManagerHint");
    const QString path = folder_.filePath("hint");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("secret");
    file.close();
    ASSERT_TRUE(Xclip({QStringLiteral("-t"), hintFormat, QStringLiteral("-i"), path}).Finished);

    EXPECT_TRUE(WaitFor([&] { return Platform().GetClipboardData(hintFormat) == "secret"; }, Pump()))
        << "read \"" << Platform().GetClipboardData(hintFormat).toStdString() << "\"";
    // Asking for a type the clipboard does not offer gives empty bytes.
    EXPECT_EQ(Platform().GetClipboardData(QStringLiteral("image/png")), QByteArray());
}

} // namespace
} // namespace x11test
