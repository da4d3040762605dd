#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class BoardCanvas;

// A board canvas as a table for screen readers: rows, columns, headers, and one object per
// cell, made when first asked for and kept by its accessibility id (as Qt's own item views do).
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardCanvas *canvas);
    ~BoardAccessible() override;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

    enum class Part { Cell, ColumnHeader, RowHeader };
    // The object of a cell or header, made on first use.
    QAccessibleInterface *part(Part part, int row, int column) const;

    BoardCanvas *canvas() const;

private:
    mutable QHash<int, QAccessible::Id> m_parts;
};

// Installs the factory that gives every board canvas its table interface; once is enough.
void installBoardAccessibility();
