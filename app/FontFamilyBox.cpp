/*
 * Fills a combo box with the installed font families that are not private and paints each entry in
 * its own face. The constructor fixes the size policy, installs the delegate and lists the
 * families; after that the delegate does the work per font, when the view asks for a row's size or
 * picture. resizeEvent keeps the opened list in proportion to the box.
 */
#include "app/FontFamilyBox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QAbstractItemView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {

// The opened list: each family's name in that family, half again as large as the box's text.
// A family that cannot write Latin letters shows its name in the box's own font.
class FamilyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Replaced after initStyleOption, which would otherwise overwrite the font with the one
        // for the index.
        opt.font = shownFont(option.font, opt.text);
        // The metrics have to match the new font, or the text would be laid out for the old one.
        opt.fontMetrics = QFontMetrics(opt.font);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QFontMetrics metrics(shownFont(option.font, index.data(Qt::DisplayRole).toString()));
        // A name 100 pixels wide and 20 high asks for 108 by 22.
        return QSize(metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 8, metrics.height() + 2);
    }

private:
    static QFont shownFont(const QFont& base, const QString& family)
    {
        QFont font = base;
        // A 9 point base gives 13.5. QFontInfo is asked because a font set in pixels reports -1 as
        // its own point size.
        font.setPointSizeF(QFontInfo(base).pointSizeF() * 3 / 2);
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin))
            font.setFamilies({family});
        return font;
    }
};

}  // namespace

FontFamilyBox::FontFamilyBox(QWidget* parent) : QComboBox(parent)
{
    // The box's size does not depend on the names listed, so none is measured to lay it out.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    setItemDelegate(new FamilyDelegate(this));
    listAllFamilies();
}

void FontFamilyBox::listAllFamilies()
{
    // Read before clear(), which empties the box.
    const QString shown = currentText();
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    clear();
    addItems(families);
    int index = shown.isEmpty() ? -1 : families.indexOf(shown);
    // qMax turns a missing interface font (-1) into row 0.
    if (index < 0)
        index = qMax(0, families.indexOf(QFontInfo(QApplication::font()).family()));
    setCurrentIndex(index);
}

void FontFamilyBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    const QScreen* shown = screen();
    const int screenWidth = shown ? shown->availableGeometry().width() : width() * 5 / 3;
    // A box 150 wide opens a list 250 wide, unless the screen has less.
    view()->window()->setFixedWidth(qMin(width() * 5 / 3, screenWidth));
}

QSize FontFamilyBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    size.setWidth(fontMetrics().horizontalAdvance(QLatin1Char('m')) * 14);
    return size;
}
