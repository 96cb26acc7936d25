#pragma once

#include <QAction>
#include <QToolBar>

#include "model/SealTypes.h"

// The drawing-element toolbar on the left: asks for a new free element of a kind, or for a
// picture to load.
class ExpandPane1 : public QToolBar
{
    Q_OBJECT
public:
    ExpandPane1();

signals:
    void CreateObject(SEAL_TYPE objID);
    void loadImgForSeal();

public slots:
    void OnShuiPXian();
    void OnChuiZXian();
    void OnXieXian();
    void OnHuXian();
    void OnYuan();
    void OnJuXingXian();
    void OnYuanJiaoJX();
    void OnQieJiaoJX();
    void OnSanJiaoXing();
    void OnLengXing();
    void OnShuiPWenZi();
    void OnHuanPWenZi();
    void OnRenYiWenZi();
    void OnWuStar();
    void OnTable();
    void OnImportImg();

private:
    QAction shuiPXianAct;
    QAction chuiZXianAct;
    QAction xieXianAct;
    QAction huXianAct;
    QAction yuanAct;
    QAction juXingAct;
    QAction yuanJiaoJXAct;
    QAction qieJiaoJXAct;
    QAction sanJiaoXingAct;
    QAction lengXingAct;
    QAction shuiPWenZiAct;
    QAction huanPWenZiAct;
    QAction renYiWenZiAct;
    QAction wuStarAct;
    QAction tableAct;
    QAction importImgAct;
};
