// The property dialog as the user meets it: the element tree of the selected item, the page a
// row opens, and the editing protocol around the pages (records on leaving, nothing recorded
// for a visit without a change, closing documents and undoing while a page is open).

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/SealTestMain.h"
#include "support/PropertyEditor.h"
#include "support/StreamBytes.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "properties/CSealPropertyDlg.h"
#include "properties/MyTreeWidget.h"
#include "properties/MyTreeWidgetItem.h"

namespace {

QImage picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Exposes the ink-texture section that every page inherits.
class InkPage : public PropertyBase
{
public:
    using PropertyBase::clearZhiWenButton;
    using PropertyBase::dingZhiCheck;
    using PropertyBase::miDuSpin;
    using PropertyBase::otherZhiWenButton;
    using PropertyBase::zhiWenButton;
};

}  // namespace

class TestPropertyDialog : public QObject
{
    Q_OBJECT
private slots:
    // Each row: depth (0 top-level, 1 child), label ("@" + what the value is: the label is that
    // text, or "无" when empty), picture, page number, value ("seal", "text1".."text4", "lines").
    void treePerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        const QStringList full = {"1|边框|kuang.png|0|seal",      "1|@text1|T1.png|1|text1",
                                  "1|@text2|T2.png|1|text2",      "1|@text3|T3.png|1|text3",
                                  "1|@text4|T4.png|1|text4",      "1|转    轮|zhuanlun.png|2|lines",
                                  "1|图    符|image.png|3|seal",   "1|纹    线|wenxian.png|4|seal",
                                  "1|@code|bianma.png|5|seal"};
        const QStringList name = {"1|边框|kuang.png|0|seal", "1|@text1|T1.png|1|text1",
                                  "1|图    符|image.png|3|seal", "1|纹    线|wenxian.png|4|seal",
                                  "1|@code|bianma.png|5|seal"};
        auto seal = [](const char* label, const char* pic, const QStringList& children) {
            return QStringList{QStringLiteral("0|%1|%2|1|text1").arg(QString::fromUtf8(label), pic)} + children;
        };
        QTest::newRow("round company seal") << int(SEAL_YUANG) << seal("圆形印章", "yuanSeal.png", full);
        QTest::newRow("oval seal") << int(SEAL_ELLIPSE) << seal("圆形印章", "yuanSeal.png", full);
        QTest::newRow("square rotary seal") << int(SEAL_FZHUANLUN1) << seal("方形印章", "FangSeal.png", full);
        QTest::newRow("triangle seal") << int(SEAL_SANJIAO) << seal("三角形印章", "TrianglSeal.png", full);
        QTest::newRow("diamond seal") << int(SEAL_LINXING) << seal("棱形印章", "lengSeal.png", full);
        QTest::newRow("two-character name seal") << int(SEAL_LIANGZI) << seal("人名印章", "nameSeal.png", name);
        QTest::newRow("four-character name seal") << int(SEAL_SIZIF) << seal("人名印章", "nameSeal.png", name);
        QTest::newRow("circle shape") << int(SEAL_ELLIPSEX) << seal("圆形印章", "yuanSeal.png", full);
        QTest::newRow("rectangle shape") << int(SEAL_JUXINX) << seal("方形印章", "FangSeal.png", full);
        QTest::newRow("triangle shape") << int(SEAL_SANJX) << seal("三角形印章", "TrianglSeal.png", full);
        QTest::newRow("diamond shape") << int(SEAL_LINGXX) << seal("棱形印章", "lengSeal.png", full);
        QTest::newRow("horizontal line") << int(SEAL_SHUIPX) << QStringList{"0|水平线|shuiPingXian.png|6|seal"};
        QTest::newRow("vertical line") << int(SEAL_SHUZX) << QStringList{"0|垂直线|chuixian.png|7|seal"};
        QTest::newRow("oblique line") << int(SEAL_RENYX) << QStringList{"0|斜  线|xiexian.png|8|seal"};
        QTest::newRow("arc") << int(SEAL_HUX) << QStringList{"0|弧  线|arc.png|9|seal"};
        QTest::newRow("horizontal text") << int(SEAL_SHUPWENZI) << QStringList{"0|@text1|WenZi.png|13|seal"};
        QTest::newRow("ring text") << int(SEAL_HUANPWENZI) << QStringList{"0|@text1|WenZi.png|13|seal"};
        QTest::newRow("free text") << int(SEAL_RENYWENZI) << QStringList{"0|@text1|WenZi.png|13|seal"};
        QTest::newRow("star") << int(SEAL_STARX) << QStringList{"0|五  星|image.png|10|seal"};
        QTest::newRow("table") << int(SEAL_TABLE) << QStringList{"0|表  格|table.png|11|seal"};
        QTest::newRow("picture") << int(SEAL_IMAGE) << QStringList{"0|图  符|image.png|14|seal"};
    }
    void treePerKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        QWidget owner;
        CSealPropertyDlg dlg(&owner);
        CMyMdiSubWindow doc;
        CSealBase* seal = addSealTo(&doc, kind);
        seal->setSelected(true);
        dlg.resize(200, 600);
        dlg.show();
        dlg.OnSubWindowActivated(&doc);

        const QList<MyTreeWidgetItem*> got = treeRows(dlg);
        QCOMPARE(got.size(), expected.size());
        QCOMPARE(dlg.elementTree()->tree()->topLevelItemCount(), 1);
        for (int i = 0; i < got.size(); ++i) {
            const QStringList want = expected.at(i).split(QLatin1Char('|'));
            MyTreeWidgetItem* r = got.at(i);
            QVERIFY(r);
            QCOMPARE(r->QTreeWidgetItem::parent() ? 1 : 0, want.at(0).toInt());
            QCOMPARE(r->getSeal(), seal);
            QVERIFY(r->isExpanded() || r->childCount() == 0);

            const QString what = want.at(4);
            QVariant value = r->value();
            CWenZi* text = what == "text1" ? seal->getDiYiWenZi()
                           : what == "text2" ? seal->getDiErWenZi()
                           : what == "text3" ? seal->getDiSanWenZi()
                           : what == "text4" ? seal->getDiSiWenZi()
                                             : nullptr;
            if (what == "seal")
                QCOMPARE(pageElement<CSealBase*>(value), seal);
            else if (what == "lines")
                QCOMPARE(pageElement<CZhuanLun*>(value), seal->getZhuanLunXian());
            else
                QCOMPARE(pageElement<CWenZi*>(value), text);
            QVERIFY(what == "lines" || pageElement<CZhuanLun*>(value) == nullptr);

            QString label = want.at(1);
            if (label == "@code") {
                label = seal->getSealBianMa()->text;
                if (label.isEmpty())
                    label = QStringLiteral("无");
            } else if (label.startsWith('@')) {
                CWenZi* own = text ? text : seal->getDiYiWenZi();
                label = own->text.isEmpty() && r->QTreeWidgetItem::parent() ? QStringLiteral("无") : own->text;
            }
            QCOMPARE(r->text(0), label);
            QCOMPARE(picture(r->icon(0)), picture(QIcon(":/propertyWin/rc/propertyWin/" + want.at(2))));

            // The row opens its page, bound to the row's element; right click opens a text's
            // glyph page instead.
            const int page = want.at(3).toInt();
            dlg.elementTree()->OnItemDoubleClicked(r, 0);
            QCOMPARE(dlg.pages()->currentIndex(), CSealPropertyDlg::stackIndex(page));
            QCOMPARE(dlg.elementTree()->getCurSeal(), seal);
            if (page == KuangPage)
                QCOMPARE(qobject_cast<PropertyBase*>(dlg.pages()->currentWidget())->boundSeal(), seal);
            dlg.leaveOpenPage();
            dlg.elementTree()->tree()->scrollToItem(r);
            dlg.elementTree()->processTreeRightClick(dlg.elementTree()->tree()->visualItemRect(r).center());
            QCOMPARE(dlg.pages()->currentIndex(),
                     CSealPropertyDlg::stackIndex(page == WenZiPage ? WenZiWeiTiaoPage : page));
            dlg.leaveOpenPage();
        }
    }

    void stackOrder()
    {
        QWidget owner;
        CSealPropertyDlg dlg(&owner);
        const char* classes[] = {"mainPage",          "KuangProperty",       "WenZiProperty",
                                 "ZhuanlunProperty",  "IconProperty",        "WenXianProperty",
                                 "BianMaProperty",    "horizLineProperty",   "VerLineProperty",
                                 "RenYiLineProperty", "HuLinePropertye",     "TableProperty",
                                 "StarPropertye",     "WenZiWeiTiaoProperty", "SingleWenZiProperty",
                                 "ImageSealProperty"};
        QCOMPARE(dlg.pages()->count(), 16);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(dlg.pages()->widget(i)->metaObject()->className(), classes[i]);
        QCOMPARE(CSealPropertyDlg::stackIndex(StarPage), 12);
        QCOMPARE(CSealPropertyDlg::stackIndex(TablePage), 11);
        QCOMPARE(CSealPropertyDlg::stackIndex(15), -1);
        QVERIFY(dlg.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QCOMPARE(dlg.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(dlg.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QVERIFY(QMetaType::fromName("Property_Page").isValid());
    }

    // A value of another type binds nothing; the picture page gets its element as a graphics item.
    void pageValuesConvertExactly()
    {
        QWidget owner;
        CSealPropertyDlg dlg(&owner);
        CMyMdiSubWindow doc;
        CSealBase* seal = addSealTo(&doc, SEAL_YUANG);
        CSealBase* image = addSealTo(&doc, SEAL_IMAGE);
        dlg.OnSubWindowActivated(&doc);

        dlg.OnShowPropertyPage(KuangPage, QVariant::fromValue(seal->getDiYiWenZi()));
        QCOMPARE(dlg.pages()->currentIndex(), 1);
        QCOMPARE(qobject_cast<PropertyBase*>(dlg.pages()->currentWidget())->boundSeal(), nullptr);
        dlg.OnShowPropertyPage(ImageSealPage, QVariant::fromValue(image));
        QCOMPARE(dlg.pages()->currentIndex(), 15);
        QCOMPARE(qobject_cast<PropertyBase*>(dlg.pages()->currentWidget())->boundSeal(), image);
        dlg.OnShowPropertyPage(Property_Page(15), QVariant::fromValue(seal));
        QCOMPARE(dlg.pages()->currentIndex(), 15);
    }

    void groupListsEveryMember()
    {
        QWidget owner;
        CSealPropertyDlg dlg(&owner);
        CMyMdiSubWindow doc;
        QList<QGraphicsItem*> members{addSealTo(&doc, SEAL_YUANG), addSealTo(&doc, SEAL_LIANGZI),
                                      addSealTo(&doc, SEAL_STARX)};
        auto* group = new CZhuHeSeal(nullptr);
        group->addToGroup(members);
        doc.getView()->addZuHeSeal(group);
        group->setSelected(true);
        dlg.OnSubWindowActivated(&doc);
        MyTreeWidget* tree = dlg.elementTree()->tree();
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("圆形印章"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("人名印章"));
        QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("五  星"));
        QVERIFY(tree->topLevelItem(0)->isExpanded() && tree->topLevelItem(1)->isExpanded());

        // The icon row of a member opens the icon page bound to that member.
        auto* icon = dynamic_cast<MyTreeWidgetItem*>(tree->topLevelItem(1)->child(2));
        QCOMPARE(icon->text(0), QStringLiteral("图    符"));
        dlg.elementTree()->OnItemDoubleClicked(icon, 0);
        QCOMPARE(dlg.pages()->currentIndex(), 4);
        QCOMPARE(qobject_cast<PropertyBase*>(dlg.pages()->currentWidget())->boundSeal(), members.at(1));

        // A refresh for a group that does not hold the member last opened changes nothing.
        auto* other = new CZhuHeSeal(nullptr);
        other->addToGroup({addSealTo(&doc, SEAL_YUANG), addSealTo(&doc, SEAL_YUANG)});
        doc.getView()->addZuHeSeal(other);
        auto* frame = qobject_cast<KuangProperty*>(dlg.pages()->widget(1));
        frame->reFresh(nullptr);
        dlg.reFresh(other);
        QCOMPARE(dlg.pages()->currentIndex(), 4);
        QCOMPARE(frame->boundSeal(), nullptr);
        dlg.reFresh(group);
        QCOMPARE(frame->boundSeal(), members.at(1));
    }

    // The tree is rebuilt on every selection change; its pictures are made once, so clicking
    // from seal to seal makes no new pixmaps (each would stay in Qt's pixmap cache).
    void rebuildingTheTreeReusesItsPictures()
    {
        QWidget owner;
        CSealPropertyDlg dlg(&owner);
        dlg.show();
        CMyMdiSubWindow doc;
        CSealBase* seals[] = {addSealTo(&doc, SEAL_YUANG), addSealTo(&doc, SEAL_YUANG)};
        auto pictureKeys = [&dlg](CSealBase* seal) {
            seal->setSelected(true);
            dlg.OnSubWindowActivated(dlg.currentDocument());
            QList<qint64> keys;
            for (MyTreeWidgetItem* r : treeRows(dlg))
                keys << r->icon(0).pixmap(16, 16).cacheKey();
            seal->setSelected(false);
            return keys;
        };
        dlg.OnSubWindowActivated(&doc);
        const QList<qint64> first = pictureKeys(seals[0]);
        QCOMPARE(first.size(), 10);
        QCOMPARE(pictureKeys(seals[1]), first);
        QCOMPARE(pictureKeys(seals[0]), first);
    }

    // Opening a page and leaving it without a change hands no record over and marks nothing
    // modified, even for a centre with more decimals than the boxes show.
    void visitWithoutChangeRecordsNothing()
    {
        PropertyEditor e;
        e.seal->SetCenterPt(QPointF(60.123456, 59.987654));
        const QByteArray before = recordBytes(*e.seal);
        KuangProperty* page = e.open<KuangProperty>(QStringLiteral("边框"));
        QVERIFY(page);
        QCOMPARE(page->boundSeal(), e.seal);
        e.dlg().reFresh(e.seal);
        e.dlg().leaveOpenPage();
        QCOMPARE(e.dlg().pages()->currentIndex(), 0);
        QCOMPARE(recordCount(e.doc), 0);
        QVERIFY(!e.doc->docIsModify());
        QCOMPARE(recordBytes(*e.seal), before);
    }

    // Undo first leaves the open page: its record is made, then undone, so the seal is back at
    // its entry state and redo gives the edit back.
    void undoWhilePageOpen()
    {
        PropertyEditor e;
        const QByteArray entry = recordBytes(*e.seal);
        KuangProperty* page = e.open<KuangProperty>(QStringLiteral("边框"));
        QVERIFY(!e.action("撤销")->isEnabled());
        page->OnChangeMainKuangWidth(31.5);
        page->OnChangeMainKuangWidth(33);
        QCOMPARE(e.seal->mainKuang.dWidth, 33.0);
        QCOMPARE(recordCount(e.doc), 0);
        QVERIFY(e.action("撤销")->isEnabled());  // the page's edits are pending
        const QByteArray edited = recordBytes(*e.seal);

        e.trigger("撤销");
        QCOMPARE(e.dlg().pages()->currentIndex(), 0);
        QCOMPARE(recordCount(e.doc), 1);
        QCOMPARE(recordBytes(*e.seal), entry);
        e.trigger("重做");
        QCOMPARE(recordBytes(*e.seal), edited);
        QCOMPARE(recordCount(e.doc), 1);
    }

    // A record made while the open page holds edits not handed over yet comes after the page's:
    // the page hands its step over first, so undo takes back the command, then the text. The
    // page stays open, and what it changes afterwards is a step of its own.
    void recordsWhilePageOpenKeepTheirOrder_data()
    {
        QTest::addColumn<QString>("command");  // a menu entry, or "move" for a move on the canvas
        QTest::newRow("colour") << "设置印章颜色";
        QTest::newRow("alignment to the page") << "向左对齐到页边界";
        QTest::newRow("move") << "move";
    }
    void recordsWhilePageOpenKeepTheirOrder()
    {
        QFETCH(QString, command);
        PropertyEditor e;
        e.dialogs.colors.enqueue(QColor(0, 0, 255));
        CWenZi* text = e.seal->getDiYiWenZi();
        const QByteArray entry = recordBytes(*e.seal);
        auto* page = e.open<WenZiProperty>(text->text);
        QVERIFY(page);
        page->textBox()->setPlainText(QStringLiteral("南岭晨光文具有限公司"));
        const QByteArray textChanged = recordBytes(*e.seal);
        QCOMPARE(recordCount(e.doc), 0);

        if (command == QLatin1String("move")) {
            QPointF offset(-500, 300);  // 0.01 mm
            e.doc->getView()->selectedItemOffset(offset);
        } else {
            e.trigger(command);
        }
        const QByteArray commanded = recordBytes(*e.seal);
        QVERIFY(commanded != textChanged);
        QCOMPARE(recordCount(e.doc), 2);
        QCOMPARE(e.dlg().pages()->currentWidget(), page);
        QCOMPARE(text->text, QStringLiteral("南岭晨光文具有限公司"));

        page->textBox()->setPlainText(QStringLiteral("北川"));
        const QByteArray textAgain = recordBytes(*e.seal);
        e.trigger("撤销");  // leaves the page: its second step goes over and is taken back
        QCOMPARE(recordCount(e.doc), 3);
        QCOMPARE(recordBytes(*e.seal), commanded);
        e.trigger("撤销");
        QCOMPARE(recordBytes(*e.seal), textChanged);
        e.trigger("撤销");
        QCOMPARE(recordBytes(*e.seal), entry);
        QVERIFY(!e.action("撤销")->isEnabled());
        for (int i = 0; i < 3; ++i)
            e.trigger("重做");
        QCOMPARE(recordBytes(*e.seal), textAgain);
    }

    // A record made while the open page holds no edits is no step of the page's: the page makes
    // none, and its next edit starts from the element as the command left it, so undoing that
    // edit keeps the command's change.
    void pageWithoutEditsFollowsOtherRecords()
    {
        PropertyEditor e;
        KuangProperty* page = e.open<KuangProperty>(QStringLiteral("边框"));
        QVERIFY(page);
        QPointF offset(1000, 0);
        e.doc->getView()->selectedItemOffset(offset);
        QCOMPARE(recordCount(e.doc), 1);
        const QByteArray moved = recordBytes(*e.seal);
        page->OnChangeYPos(45);
        e.trigger("撤销");
        QCOMPARE(recordCount(e.doc), 2);
        QCOMPARE(recordBytes(*e.seal), moved);
    }

    // Closing the document while a page with changes is open neither crashes nor records into the
    // dying view: when the window announces its end, the dialog, its pages and the panes have let
    // go of it and of its items while they are still whole. Afterwards the stale page does nothing.
    void closeDocumentWhilePageOpen_data()
    {
        QTest::addColumn<bool>("throughMainWindow");
        QTest::newRow("close command") << true;
        QTest::newRow("window deleted") << false;
    }
    void closeDocumentWhilePageOpen()
    {
        QFETCH(bool, throughMainWindow);
        PropertyEditor e;
        KuangProperty* page = e.open<KuangProperty>(QStringLiteral("边框"));
        page->OnChangeMainKuangWidth(28);
        page->OnChangeXPos(12);
        bool announced = false;
        CMyMdiSubWindow* doc = e.doc;
        connect(doc, &CMyMdiSubWindow::closing, this, [&] {
            announced = true;
            QVERIFY(doc->getView());
            QCOMPARE(recordCount(doc), 0);
            QCOMPARE(e.dlg().pages()->currentIndex(), 0);
            QCOMPARE(e.dlg().currentDocument(), nullptr);
            for (int i = 0; i < e.dlg().pages()->count(); ++i) {
                auto* held = qobject_cast<PropertyBase*>(e.dlg().pages()->widget(i));
                QCOMPARE(held->documentWindow(), nullptr);
                QCOMPARE(held->boundSeal(), nullptr);
            }
            QCOMPARE(e.w.quickPropertyToolBar()->document(), nullptr);
            QCOMPARE(e.w.quickPropertyToolBar()->seal(), nullptr);
            QCOMPARE(e.w.libraryBar()->currentDocument(), nullptr);
        });
        if (throughMainWindow) {
            e.dialogs.answers.enqueue(false);  // "否": let the unsaved page go
            e.trigger("关闭(&L)");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            delete e.doc;
        }
        QVERIFY(announced);
        QVERIFY(e.w.getActiveMdiSubWin() == nullptr);
        QCOMPARE(e.dlg().pages()->currentIndex(), 0);
        QCOMPARE(page->boundSeal(), nullptr);
        QCOMPARE(e.dlg().elementTree()->tree()->topLevelItemCount(), 0);
        page->OnChangeMainKuangWidth(40);  // the stale page is inert
        page->pageSheZhiFinish();
        e.dlg().reFresh(nullptr);
    }

    // Switching documents while a page with changes is open records them where they were made.
    void switchingDocumentsRecordsInTheFirst()
    {
        PropertyEditor e;
        KuangProperty* page = e.open<KuangProperty>(QStringLiteral("边框"));
        page->OnChangeMainKuangHeight(25);
        CMyMdiSubWindow* first = e.doc;
        e.trigger("新建(&N)");
        QVERIFY(e.w.getActiveMdiSubWin() != first);
        e.dlg().OnSubWindowActivated(e.w.getActiveMdiSubWin());
        QCOMPARE(recordCount(first), 1);
        QCOMPARE(recordCount(e.w.getActiveMdiSubWin()), 0);
    }

    void escapeClosesLikeTheCloseButton()
    {
        PropertyEditor e;
        e.trigger("属性工具");
        QVERIFY(e.dlg().isVisible());
        QVERIFY(e.action("属性工具")->isChecked());
        QTest::keyClick(&e.dlg(), Qt::Key_Escape);
        QVERIFY(!e.dlg().isVisible());
        QVERIFY(!e.action("属性工具")->isChecked());
    }

    // The ink-texture section changes the seal outside the undo history: each button marks the
    // document modified and records nothing.
    void inkTextureSection()
    {
        PropertyEditor e;
        InkPage page;
        page.OnSubWindowActivated(e.doc);
        page.reFresh(e.seal);
        QVERIFY(!page.zhiWenButton.isEnabled());
        QVERIFY(!page.clearZhiWenButton.isEnabled());
        QVERIFY(!e.doc->docIsModify());

        auto changed = [&](const char* what) {
            QVERIFY2(e.doc->docIsModify(), what);
            QCOMPARE(recordCount(e.doc), 0);
            e.doc->setDocModidy(false);
        };
        page.dingZhiCheck.click();
        QVERIFY(e.seal->bKuoZhanYinNi);
        QVERIFY(page.zhiWenButton.isEnabled() && page.otherZhiWenButton.isEnabled());
        QVERIFY(!page.clearZhiWenButton.isEnabled());
        changed("on");

        // The built-in maps cycle 101..114, shared by all pages and seals.
        CSealBase* other = addSealTo(e.doc, SEAL_YUANG, QPointF(120, 60));
        for (int press = 0; press < 15; ++press) {
            const int map = PropertyBase::nextBuiltInInkMap();
            QVERIFY(map >= 101 && map <= 114);
            page.zhiWenButton.click();
            other->loadKuoZhanMap(QStringLiteral(":/Simulation/rc/Simulation/%1.bmp").arg(map));
            QVERIFY(!e.seal->kuoZhanMap.isNull());
            QCOMPARE(e.seal->kuoZhanMap, other->kuoZhanMap);
            QCOMPARE(PropertyBase::nextBuiltInInkMap(), map == 114 ? 101 : map + 1);
            QVERIFY(page.clearZhiWenButton.isEnabled());
            changed("map");
        }

        page.clearZhiWenButton.click();
        QVERIFY(e.seal->kuoZhanMap.isNull());
        QVERIFY(!page.clearZhiWenButton.isEnabled());
        changed("clear");

        QTemporaryDir dir;
        const QString file = dir.filePath("ink.png");
        QImage ink(16, 16, QImage::Format_RGB32);
        ink.fill(Qt::black);
        QVERIFY(ink.save(file));
        e.dialogs.openFiles.enqueue(QString());  // cancelled: nothing changes
        page.otherZhiWenButton.click();
        QVERIFY(e.seal->kuoZhanMap.isNull());
        QVERIFY(!e.doc->docIsModify());
        QCOMPARE(e.dialogs.fileCaptions.last(), QStringLiteral("装入图像..."));
        e.dialogs.openFiles.enqueue(file);
        page.otherZhiWenButton.click();
        QCOMPARE(e.seal->kuoZhanMap.size(), QSize(16, 16));
        QVERIFY(page.clearZhiWenButton.isEnabled());
        changed("other");

        page.miDuSpin.setValue(3);
        QCOMPARE(e.seal->yinNiMiDu, 3);
        changed("density");
        QCOMPARE(page.miDuSpin.minimum(), 1);

        // Switching off drops the map; on again leaves "清除" disabled until a map is loaded.
        page.dingZhiCheck.click();
        QVERIFY(!e.seal->bKuoZhanYinNi && e.seal->kuoZhanMap.isNull());
        changed("off");
        page.dingZhiCheck.click();
        QVERIFY(page.zhiWenButton.isEnabled());
        QVERIFY(!page.clearZhiWenButton.isEnabled());
        changed("on again");

        // Binding shows the seal's state and changes nothing.
        other->yinNiMiDu = 7;
        page.reFresh(other);
        QCOMPARE(page.miDuSpin.value(), 7);
        QVERIFY(!e.doc->docIsModify());
    }
};

SEAL_TEST_MAIN(TestPropertyDialog)
#include "tst_propertydialog.moc"
