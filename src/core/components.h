// The named state of a window: text fields, grids, choices, page controls and
// chart series. Each component registers itself with its window under its
// name, so the driver and the views can reach it by name while the handlers
// use the typed members.
#pragma once

#include "core/cell_sizes.h"
#include "core/text_grid.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zarvo {

class Form;

// The kinds of component a window has; component_visit.h dispatches on it.
enum class ComponentKind { TextField, Grid, RadioGroup, ComboBox, CheckBox, PageControl, Series };

class Component {
public:
    Component(Form& owner, std::string name);
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return name_; }
    virtual ComponentKind kind() const = 0;

private:
    std::string name_;
};

// A single-line field or a label whose text the program changes.
class TextField : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::TextField;
    ComponentKind kind() const override { return kKind; }

    TextField(Form& owner, std::string name, std::string text = {}, bool enabled = true)
        : Component(owner, std::move(name)), text_(std::move(text)), enabled_(enabled) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    std::string text_;
    bool visible_ = true;
    bool enabled_ = true;
};

// A table of text cells with a current row; the leading fixed rows and
// columns are headers.
class Grid : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Grid;
    ComponentKind kind() const override { return kKind; }

    Grid(Form& owner, std::string name, std::size_t cols, std::size_t rows,
         std::size_t fixedCols = 0, std::size_t fixedRows = 0)
        : Component(owner, std::move(name)), cells_(cols, rows), fixedCols_(fixedCols),
          fixedRows_(fixedRows), row_(fixedRows) {}

    std::size_t cols() const { return cells_.cols(); }
    std::size_t rows() const { return cells_.rows(); }
    std::size_t fixedCols() const { return fixedCols_; }
    std::size_t fixedRows() const { return fixedRows_; }

    const std::string& cell(std::size_t col, std::size_t row) const {
        return cells_.cell(col, row);
    }
    // Cells outside the grid are not written: a grid keeps its size.
    void setCell(std::size_t col, std::size_t row, std::string text) {
        if (col < cols() && row < rows()) {
            cells_.setCell(col, row, std::move(text));
        }
    }

    // The row of the current cell, clamped into the grid.
    std::size_t row() const { return row_; }
    void setRow(std::size_t row) { row_ = rows() == 0 ? 0 : std::min(row, rows() - 1); }

    // Every cell becomes the empty text; the size stays.
    void clear() { cells_.clearTexts(); }
    // Clears one row's cells.
    void clearRow(std::size_t row) {
        for (std::size_t c = 0; c < cols(); ++c) {
            setCell(c, row, {});
        }
    }
    // Takes the texts and the size of `grid` (a loaded worksheet), and the
    // column widths and row heights the worksheet sets (none for a grid
    // whose view keeps its own).
    void assign(TextGrid grid, CellSizes sizes = {}) {
        cells_ = std::move(grid);
        sizes_ = std::move(sizes);
        setRow(row_);
    }
    const TextGrid& texts() const { return cells_; }
    const CellSizes& sizes() const { return sizes_; }

private:
    TextGrid cells_;
    CellSizes sizes_;
    std::size_t fixedCols_;
    std::size_t fixedRows_;
    std::size_t row_;
};

// A radio group: items and the selected item (-1 for none).
class RadioGroup : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::RadioGroup;
    ComponentKind kind() const override { return kKind; }

    RadioGroup(Form& owner, std::string name, std::vector<std::string> items, int index,
               bool enabled = true)
        : Component(owner, std::move(name)), items_(std::move(items)), index_(index),
          enabled_(enabled) {}

    const std::vector<std::string>& items() const { return items_; }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index < 0 || index >= count() ? -1 : index; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    int count() const { return static_cast<int>(items_.size()); }
    std::vector<std::string> items_;
    int index_;
    bool enabled_;
};

// A drop-down with an editable text: choosing an item sets the text, and a
// text that equals an item selects that item.
class ComboBox : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::ComboBox;
    ComponentKind kind() const override { return kKind; }

    ComboBox(Form& owner, std::string name, std::vector<std::string> items, std::string text,
             bool enabled = true)
        : Component(owner, std::move(name)), items_(std::move(items)), enabled_(enabled) {
        setText(std::move(text));
    }

    const std::vector<std::string>& items() const { return items_; }
    int index() const { return index_; }
    const std::string& text() const { return text_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void setIndex(int index) {
        if (index < 0 || index >= static_cast<int>(items_.size())) {
            index_ = -1;
            return;
        }
        index_ = index;
        text_ = items_[static_cast<std::size_t>(index)];
    }
    void setText(std::string text) {
        text_ = std::move(text);
        index_ = -1;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == text_) {
                index_ = static_cast<int>(i);
                break;
            }
        }
    }
    // The start-up state of some selectors: a text shown with no item chosen.
    void showTextWithoutItem(std::string text) {
        text_ = std::move(text);
        index_ = -1;
    }

private:
    std::vector<std::string> items_;
    std::string text_;
    int index_ = -1;
    bool enabled_;
};

class CheckBox : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::CheckBox;
    ComponentKind kind() const override { return kKind; }

    CheckBox(Form& owner, std::string name, std::string caption, bool checked = false)
        : Component(owner, std::move(name)), caption_(std::move(caption)), checked_(checked) {}

    const std::string& caption() const { return caption_; }
    bool checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }

private:
    std::string caption_;
    bool checked_;
};

// A notebook: named pages, one of them shown.
class PageControl : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::PageControl;
    ComponentKind kind() const override { return kKind; }

    PageControl(Form& owner, std::string name, std::vector<std::string> pages)
        : Component(owner, std::move(name)), pages_(std::move(pages)) {}

    const std::vector<std::string>& pages() const { return pages_; }
    const std::string& activePage() const { return pages_.at(active_); }
    std::size_t activeIndex() const { return active_; }
    void setActiveIndex(std::size_t index) {
        if (index < pages_.size()) {
            active_ = index;
        }
    }
    // Page names match without regard to letter case; an unknown name
    // leaves the page shown. Returns whether a page was found.
    bool showPage(std::string_view name);

private:
    std::vector<std::string> pages_;
    std::size_t active_ = 0;
};

// The points (x, y) of one chart series.
class Series : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Series;
    ComponentKind kind() const override { return kKind; }

    using Component::Component;

    const std::vector<std::pair<double, double>>& points() const { return points_; }
    void add(double x, double y) { points_.emplace_back(x, y); }
    void clear() { points_.clear(); }

private:
    std::vector<std::pair<double, double>> points_;
};

} // namespace zarvo
