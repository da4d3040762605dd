#include "app/widgets/BoardAccessible.h"

#include "app/widgets/BoardCanvas.h"
#include "app/support/TextCodec.h"
#include "board/BoardTable.h"

#include <QCoreApplication>

namespace {

struct BoardText {
    Q_DECLARE_TR_FUNCTIONS(Board)
};

using Part = BoardAccessible::Part;

// One cell or header of a board table. It holds no text of its own: everything is read from
// the board when asked, so it can never tell an old state.
class BoardPartAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardPartAccessible(BoardCanvas *canvas, Part part, int row, int column)
        : m_canvas(canvas), m_part(part), m_row(row), m_column(column)
    {
    }

    bool isValid() const override { return m_canvas && m_canvas->table(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_canvas ? m_canvas->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_canvas); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid())
            return {};
        const BoardTable &table = *m_canvas->table();
        if (type == QAccessible::Name) {
            if (m_part == Part::Cell) {
                const std::string shown = table.cellName(m_row, m_column);
                return shown.empty() ? BoardText::tr("leer") : fromWindows1252(shown);
            }
            return fromWindows1252(m_part == Part::ColumnHeader ? table.columnHeader(m_column)
                                                                : table.rowHeader(m_row));
        }
        if (type == QAccessible::Description && m_part == Part::Cell) {
            switch (table.cellKind(m_row, m_column)) {
            case CellKind::Keyword: return BoardText::tr("Keyword-Zelle");
            case CellKind::Rest: return BoardText::tr("Restzelle");
            case CellKind::Plain: break;
            }
        }
        return {};
    }

    QRect rect() const override
    {
        if (!isValid() || m_part != Part::Cell)
            return {};
        const QRect r = m_canvas->cellRect(m_row, m_column);
        return QRect(m_canvas->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override
    {
        switch (m_part) {
        case Part::ColumnHeader: return QAccessible::ColumnHeader;
        case Part::RowHeader: return QAccessible::RowHeader;
        case Part::Cell: break;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        if (m_part == Part::Cell) {
            s.focusable = true;
            s.invisible = !m_canvas->table()->cell(m_row, m_column).Visible;
            s.focused = m_canvas->hasFocus() && m_canvas->currentCell() == QPoint(m_column, m_row);
        }
        s.readOnly = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface && m_part == Part::Cell ? static_cast<QAccessibleTableCellInterface *>(this)
                                                                             : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        return {board()->part(Part::ColumnHeader, -1, m_column)};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {board()->part(Part::RowHeader, m_row, -1)}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    const BoardAccessible *board() const { return static_cast<const BoardAccessible *>(parent()); }

    QPointer<BoardCanvas> m_canvas;
    Part m_part;
    int m_row;
    int m_column;
};

// Every canvas gets the table interface, also before it has its table (Qt keeps the first
// interface it makes for an object); without a table it is an empty table.
QAccessibleInterface *boardAccessibleFactory(const QString &, QObject *object)
{
    if (auto *canvas = qobject_cast<BoardCanvas *>(object))
        return new BoardAccessible(canvas);
    return nullptr;
}

} // namespace

BoardAccessible::BoardAccessible(BoardCanvas *canvas)
    : QAccessibleWidget(canvas, QAccessible::Table)
{
}

BoardAccessible::~BoardAccessible()
{
    for (QAccessible::Id id : std::as_const(m_parts))
        QAccessible::deleteAccessibleInterface(id);
}

BoardCanvas *BoardAccessible::canvas() const
{
    return static_cast<BoardCanvas *>(widget());
}

void *BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int BoardAccessible::rowCount() const
{
    return canvas()->table() ? canvas()->table()->rows() : 0;
}

int BoardAccessible::columnCount() const
{
    return canvas()->table() ? canvas()->table()->columns() : 0;
}

QString BoardAccessible::columnDescription(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    return fromWindows1252(canvas()->table()->columnHeader(column));
}

QString BoardAccessible::rowDescription(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return fromWindows1252(canvas()->table()->rowHeader(row));
}

QAccessibleInterface *BoardAccessible::part(Part part, int row, int column) const
{
    const int key = (int(part) * 100 + row + 1) * 100 + column + 1;
    auto it = m_parts.constFind(key);
    if (it != m_parts.constEnd())
        return QAccessible::accessibleInterface(*it);
    auto *iface = new BoardPartAccessible(canvas(), part, row, column);
    m_parts.insert(key, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

QAccessibleInterface *BoardAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return part(Part::Cell, row, column);
}

int BoardAccessible::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface *BoardAccessible::child(int index) const
{
    const int columns = columnCount();
    if (index < 0 || columns == 0)
        return nullptr;
    return cellAt(index / columns, index % columns);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->parent() != this || child->role() != QAccessible::Cell)
        return -1;
    auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface *BoardAccessible::childAt(int x, int y) const
{
    const QPoint at = canvas()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (canvas()->cellRect(row, column).contains(at))
                return cellAt(row, column);
    return nullptr;
}

QAccessibleInterface *BoardAccessible::focusChild() const
{
    if (!canvas()->hasFocus() || !canvas()->table())
        return nullptr;
    const QPoint current = canvas()->currentCell();
    return cellAt(current.y(), current.x());
}

void installBoardAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(boardAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
