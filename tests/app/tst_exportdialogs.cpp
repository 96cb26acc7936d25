// The two export option dialogs: what they show when they open, how the resolutions are shown
// and clamped, the format rows and the clipboard choice, and how each way of closing answers.

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QTimer>

#include "app/ExportImg.h"
#include "app/InfaceBase.h"
#include "support/SealTestMain.h"

namespace {

// Returns the texts in row order, so a single comparison checks wording, order and number of rows.
QStringList rowTexts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Presses the button, drags the pointer off it and lets go there.
void pressAndSlideOff(QPushButton* button)
{
    // Positions are relative to the button, so (-40, -40) lies above and left of its corner
    // whatever its size. Qt emits clicked() only for a release on the button, so this gesture
    // tells a handler of the release from one of the click.
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseMove(button, QPoint(-40, -40));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-40, -40));
}

// exec() of the dialog with the action done once it shows.
int execWith(QDialog& dlg, const std::function<void()>& action)
{
    // Queued before exec(), which blocks: the zero timer fires once the dialog's own event loop
    // runs. The action has to close the dialog, or exec() does not return and the test hangs.
    QTimer::singleShot(0, &dlg, action);
    return dlg.exec();
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists. The tests build their own dialogs, so no choice carries over from one to the next.
class TestExportDialogs : public QObject
{
    Q_OBJECT
private slots:
    void imageDialogOpens()
    {
        ExportImg dlg(nullptr);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("导出为图像"));
        QCOMPARE(dlg.dpiSpinBox()->minimum(), 96);
        QCOMPARE(dlg.dpiSpinBox()->maximum(), 2000);
        QVERIFY(!dlg.bExportToClipBoard());
        QVERIFY(dlg.bUseAnti());
        QCOMPARE(dlg.clipBoardBox()->text(), QStringLiteral("导出到Windows剪贴板?"));
        QCOMPARE(dlg.antiBox()->text(), QStringLiteral("是否使用数字虚拟视觉效果?"));
        // The order matters as much as the wording: other tests pick formats by row number, such
        // as 4 for PNG.
        QCOMPARE(rowTexts(dlg.formatList()),
                 QStringList({"Bmp Windows位图", "JPG JPEG压缩影像", "TIF Tags影像", "透明GIF CompuServe GIF",
                              "透明PNG Portable Network"}));
        QCOMPARE(dlg.formatList()->currentRow(), 3);
        QCOMPARE(dlg.formatEdit()->text(), QStringLiteral("透明GIF CompuServe GIF"));
        QVERIFY(dlg.formatEdit()->isReadOnly());
        QCOMPARE(dlg.formatEdit()->styleSheet(), QStringLiteral("color:red;"));
        // Opening on the GIF row does not set the filter yet; it is filled in when OK is pressed.
        QVERIFY(dlg.strImgFormat().isEmpty());
        QCOMPARE(dlg.okButton()->text(), QStringLiteral("导出"));
        QCOMPARE(dlg.cancelButton()->text(), QStringLiteral("取消"));
        QCOMPARE(dlg.findChild<QGroupBox*>()->title(), QStringLiteral("设置图像导出方式"));
        QCOMPARE(dlg.screenDpiLabel()->styleSheet(), QStringLiteral("color:blue;"));
    }

    void officeDialogOpens()
    {
        InfaceBase dlg(nullptr, QStringLiteral("导出到word"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("导出到word"));
        QCOMPARE(dlg.minimumSize(), QSize(200, 100));
        QCOMPARE(dlg.dpiSpinBox()->minimum(), 96);
        QCOMPARE(dlg.dpiSpinBox()->maximum(), 2000);
        QVERIFY(dlg.transparentBox()->isChecked());
        QVERIFY(!dlg.noMoreBox()->isChecked());
        QCOMPARE(dlg.transparentBox()->text(), QStringLiteral("是否发送透明的印章图像?"));
        QCOMPARE(dlg.noMoreBox()->text(), QStringLiteral("以后不再显示该对话框"));
        QCOMPARE(dlg.okButton()->text(), QStringLiteral("开始导出"));
        QCOMPARE(dlg.cancelButton()->text(), QStringLiteral("取消导出"));
        QCOMPARE(dlg.findChild<QGroupBox*>()->title(), QStringLiteral("设置发送方式"));
        QCOMPARE(dlg.printerDpiLabel()->styleSheet(), QStringLiteral("color:blue;"));
    }

    void resolutionsShownAndClamped_data()
    {
        QTest::addColumn<double>("screen");
        QTest::addColumn<int>("printer");
        QTest::addColumn<int>("spin");
        QTest::addColumn<QString>("screenText");
        QTest::addColumn<QString>("printerText");
        QTest::newRow("usual") << 96.0 << 600 << 600 << "当前显示器分辨\n精度:96" << "当前打印机分辨\n精度:600";
        // 96.7 has to show as 96, where rounding would give 97.
        QTest::newRow("screen truncated") << 96.7 << 300 << 300 << "当前显示器分辨\n精度:96" << "当前打印机分辨\n精度:300";
        // Only the spin box is clamped: 2400 becomes its maximum of 2000, while the label still
        // tells the printer's real 2400.
        QTest::newRow("printer above") << 120.0 << 2400 << 2000 << "当前显示器分辨\n精度:120" << "当前打印机分辨\n精度:2400";
        // The lower end works alike: 72 is raised to 96 in the spin box and both labels keep 72.
        QTest::newRow("printer below") << 72.0 << 72 << 96 << "当前显示器分辨\n精度:72" << "当前打印机分辨\n精度:72";
    }
    void resolutionsShownAndClamped()
    {
        // The name and type have to match a column added in the _data slot.
        QFETCH(double, screen);
        QFETCH(int, printer);
        QFETCH(int, spin);
        QFETCH(QString, screenText);
        QFETCH(QString, printerText);
        ExportImg image(nullptr);
        image.setDpiValue(screen, printer);
        QCOMPARE(image.getImgDpi(), spin);
        QCOMPARE(image.screenDpiLabel()->text(), screenText);
        QCOMPARE(image.printerDpiLabel()->text(), printerText);
        // The same row goes through the second dialog, so both must clamp and word the values
        // identically.
        InfaceBase office(nullptr, QString());
        office.setDpiValue(screen, printer);
        QCOMPARE(office.getOuputDpi(), spin);
        QCOMPARE(office.screenDpiLabel()->text(), screenText);
        QCOMPARE(office.printerDpiLabel()->text(), printerText);
    }

    void formatRowGivesItsFilter_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("filter");
        QTest::newRow("bmp") << 0 << "图像文件(*.bmp)";
        QTest::newRow("jpg") << 1 << "图像文件(*.jpg)";
        QTest::newRow("tif") << 2 << "图像文件(*.tif)";
        // A row of -1 leaves the selection alone, so this case proves that the opening row 3
        // yields the GIF filter.
        QTest::newRow("gif, as it opens") << -1 << "图像文件(*.gif)";
        QTest::newRow("png") << 4 << "图像文件(*.png)";
    }
    void formatRowGivesItsFilter()
    {
        QFETCH(int, row);
        QFETCH(QString, filter);
        ExportImg dlg(nullptr);
        if (row >= 0)
            dlg.formatList()->setCurrentRow(row);
        QCOMPARE(dlg.formatEdit()->text(), dlg.formatList()->currentItem()->text());
        // The enum is cast because QCOMPARE wants the same type on both sides and exec() returns
        // int.
        QCOMPARE(execWith(dlg, [&]() { QTest::mouseClick(dlg.okButton(), Qt::LeftButton); }), int(QDialog::Accepted));
        QCOMPARE(dlg.strImgFormat(), filter);
    }

    void clipBoardGreysTheFormatOut()
    {
        ExportImg dlg(nullptr);
        dlg.show();
        QTest::mouseClick(dlg.clipBoardBox(), Qt::LeftButton);
        QVERIFY(!dlg.formatList()->isEnabled());
        QVERIFY(!dlg.formatEdit()->isEnabled());
        // A disabled list still accepts a row set from code. PNG is chosen here to show that the
        // clipboard choice wins over the row.
        dlg.formatList()->setCurrentRow(4);
        QCOMPARE(execWith(dlg, [&]() { QTest::mouseClick(dlg.okButton(), Qt::LeftButton); }), int(QDialog::Accepted));
        QVERIFY(dlg.bExportToClipBoard());
        QCOMPARE(dlg.strImgFormat(), QStringLiteral("ClipBoard"));

        ExportImg again(nullptr);
        again.show();
        QTest::mouseClick(again.clipBoardBox(), Qt::LeftButton);
        // The second click clears the box again, which must enable both format widgets.
        QTest::mouseClick(again.clipBoardBox(), Qt::LeftButton);
        QVERIFY(again.formatList()->isEnabled());
        QVERIFY(again.formatEdit()->isEnabled());
    }

    // OK acts on its release, even off the button; Cancel, the close button and Esc reject.
    void closingAnswers()
    {
        {
            ExportImg dlg(nullptr);
            QCOMPARE(execWith(dlg, [&]() { pressAndSlideOff(dlg.okButton()); }), int(QDialog::Accepted));
            QCOMPARE(dlg.strImgFormat(), QStringLiteral("图像文件(*.gif)"));
        }
        {
            InfaceBase dlg(nullptr, QString());
            QCOMPARE(execWith(dlg, [&]() { pressAndSlideOff(dlg.okButton()); }), int(QDialog::Accepted));
        }
        ExportImg image(nullptr);
        InfaceBase office(nullptr, QString());
        // The casts give both pointers one type, which the braced list needs for its element type
        // to be deduced.
        for (QDialog* dlg : {static_cast<QDialog*>(&image), static_cast<QDialog*>(&office)}) {
            // QDialog has no cancelButton(), so the button is taken from the concrete dialog.
            QPushButton* cancel = dlg == &image ? image.cancelButton() : office.cancelButton();
            QCOMPARE(execWith(*dlg, [&]() { QTest::mouseClick(cancel, Qt::LeftButton); }), int(QDialog::Rejected));
            // Each exec() shows the same dialog again and starts with a fresh result, so one
            // object serves all three ways.
            QCOMPARE(execWith(*dlg, [&]() { dlg->close(); }), int(QDialog::Rejected));
            QCOMPARE(execWith(*dlg, [&]() { QTest::keyClick(dlg, Qt::Key_Escape); }), int(QDialog::Rejected));
        }
        // Checked after all three rejections, so none of them may have left a filter behind.
        QVERIFY(image.strImgFormat().isEmpty());
    }
};

SEAL_TEST_MAIN(TestExportDialogs)
#include "tst_exportdialogs.moc"
