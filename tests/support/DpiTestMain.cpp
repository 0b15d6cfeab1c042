// Test main for the form tests that run at a given screen resolution: widgets run on the offscreen
// platform with one screen of ZADEDUZA_TEST_DPI dots per inch (96 when unset), 20 inches by 12.5, and
// Qt's scaling off.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const int dpi = qEnvironmentVariableIsSet("ZADEDUZA_TEST_DPI")
                        ? qEnvironmentVariableIntValue("ZADEDUZA_TEST_DPI")
                        : 96;
    QTemporaryDir folder;
    const QString configPath = folder.filePath(QStringLiteral("screens.json"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        return 2;
    }
    config.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                R"( "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(20 * dpi)
                     .arg(25 * dpi / 2)
                     .arg(dpi)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configPath).toUtf8());
    // Without scaling the widgets see the screen's own resolution (fonts of twice the pixels at 192 DPI),
    // as on a desktop that sets its resolution instead of a scale.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
