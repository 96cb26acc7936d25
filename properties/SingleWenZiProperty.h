#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPointF>

#include "properties/CentreRows.h"
#include "properties/MySpinBox.h"
#include "properties/TextPage.h"

// The text-element page: the horizontal, ring or free text element's centre and its one text
// (font, content, box and glyph size, stroke, layout switches), then the ink-texture section.
// Each kind shows only its own rows. A stay gives up to two undo steps, the text first, then
// the centre.
class SingleWenZiProperty : public TextPage
{
    Q_OBJECT
public:
    explicit SingleWenZiProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal) override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

public slots:
    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);
    void OnChangeStr(QString text);
    void OnChangeAngle(int iAngle);
    void OnChangeRowNum(int iNum);
    void OnChangeQinJiao(int iAngle);
    void OnArtAtTop(bool bCheck);
    void OnHengPai(bool bCheck);

private:
    void initConnect();
    void showRowsOf(int sealType);
    // Whether the bound element is of that kind.
    bool boundIs(int sealType) const;
    // The element itself takes the document calls.
    void markEdited() override { editDone(pSeal); }

    CentreRows centre;
    MyQLabel fontLabel, rowNumLabel, qinJiaoLabel;
    QLineEdit textEdit;
    MySpinBox rowNumSpin, qinJiaoSpin;
    QCheckBox hengPaiCheck;

    QPointF oldCenter;
    bool bCenterChanged = false;
};
