/*
 * Builds one row per place behind a "None" row and serves these rows to the list view as its
 * model. Typing only hides rows and never removes them, so a row number means the same in m_rows,
 * in the view and in m_chosenRow. Clicks and keys alike change the view's selection, which leads
 * to OnSelected; it alone calls m_choose and restores the old row when the choice is refused.
 * Selections made by the program go through Select, which keeps them from being reported as
 * choices.
 */
#include "place_chooser.h"

#include "place_list.h"
#include "program_text.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include <algorithm>

std::string PlaceNameLanguage()
{
    const QString language = ProgramLanguage();
    return language.isEmpty() ? std::string("en") : language.toStdString();
}

namespace {

// The text as a search compares it: case folded, accents and other marks dropped.
QString Folded(const QString& text)
{
    QString folded;
    // Form KD splits an accented letter into its base and a combining mark, which the loop drops:
    // "Île" becomes "ile".
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded.toCaseFolded();
}

} // namespace

PlaceChooser::PlaceChooser(QLineEdit* search, QListView* list, const PlaceList& places,
    std::function<bool(const std::string&)> choose)
    : QAbstractListModel(list), m_search(search), m_list(list), m_choose(std::move(choose))
{
    // Each place under its country and state, sorted by the names of the chain as the user's
    // language sorts them.
    struct Named
    {
        std::vector<QString> chain;
        const Place* place;
    };
    std::vector<Named> named;
    std::vector<QString> chain;
    for (const Place& place : places.Places()) {
        // Cutting the chain to the place's level keeps just its ancestors, so the places must come
        // with each parent ahead of its parts. Bayern at level 1 keeps Deutschland from level 0;
        // the next country at level 0 starts from an empty chain.
        chain.resize(static_cast<std::size_t>(place.level));
        chain.push_back(QString::fromStdString(place.name));
        named.push_back({ chain, &place });
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(named.begin(), named.end(), [&](const Named& a, const Named& b) {
        // A chain that is the beginning of another sorts before it, which puts a country ahead of
        // its parts.
        return std::lexicographical_compare(a.chain.begin(), a.chain.end(), b.chain.begin(),
            b.chain.end(), [&](const QString& x, const QString& y) { return collator(x, y); });
    });
    //: The first row of the list of places: no public holidays count
    const QString none = ProgramText(QT_TRANSLATE_NOOP("Velmora", "None"));
    // The empty code makes RowOf find this row, 0, for an empty choice.
    m_rows.push_back({ {}, none, Folded(none) });
    for (const Named& one : named) {
        QStringList parts(one.chain.begin(), one.chain.end());
        const QString text = parts.join(QStringLiteral(" – "));
        m_rows.push_back({ one.place->code, text,
            Folded(text) + u' ' + Folded(QString::fromStdString(one.place->code)) });
    }

    m_list->setModel(this);
    // Connected after setModel, because setting a model gives the view a new selection model.
    connect(m_search, &QLineEdit::textChanged, this, &PlaceChooser::Filter);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &PlaceChooser::OnSelected);
    m_search->installEventFilter(this);
    m_list->installEventFilter(this);
}

int PlaceChooser::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant PlaceChooser::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return m_rows[static_cast<std::size_t>(index.row())].text;
}

int PlaceChooser::RowOf(const std::string& code) const
{
    const auto found = std::find_if(
        m_rows.begin(), m_rows.end(), [&](const Row& row) { return row.code == code; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void PlaceChooser::Show(const std::string& chosen, const std::string& suggested)
{
    // A code that is not in the list gives -1 and so falls back to row 0, "None".
    const int row = std::max(RowOf(chosen), 0);
    Select(row);
    const int start = row == 0 && !suggested.empty() ? RowOf(suggested) : -1;
    if (start > 0) {
        // NoUpdate moves the current row without selecting it, so nothing is reported and "None"
        // stays selected until the user acts.
        m_list->selectionModel()->setCurrentIndex(index(start), QItemSelectionModel::NoUpdate);
        m_list->scrollTo(index(start), QAbstractItemView::PositionAtTop);
    }
}

void PlaceChooser::Select(int row)
{
    // setCurrentIndex emits selectionChanged before it returns, while m_chosenRow still holds the
    // old row; the flag makes OnSelected ignore that signal.
    m_showing = true;
    m_list->setCurrentIndex(index(row));
    m_list->scrollTo(index(row));
    m_showing = false;
    m_chosenRow = row;
}

// "None" stays, so that the choice can always be undone.
void PlaceChooser::Filter(const QString& typed)
{
    // Empty text is contained in every row, so clearing the search shows all places again.
    const QString wanted = Folded(typed.trimmed());
    for (int row = 1; row < rowCount(); ++row)
        m_list->setRowHidden(row, !m_rows[static_cast<std::size_t>(row)].folded.contains(wanted));
}

int PlaceChooser::FirstPlaceShown() const
{
    for (int row = 1; row < rowCount(); ++row) {
        if (!m_list->isRowHidden(row))
            return row;
    }
    return -1;
}

void PlaceChooser::OnSelected()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (m_showing || selected.isEmpty() || selected.front().row() == m_chosenRow)
        return;
    const int row = selected.front().row();
    // m_chosenRow moves only once the choice is taken, so until then it holds the row to go back
    // to.
    if (m_choose(m_rows[static_cast<std::size_t>(row)].code))
        m_chosenRow = row;
    else
        Select(m_chosenRow);
}

bool PlaceChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QAbstractListModel::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == m_search && key->key() == Qt::Key_Down) {
        m_list->setFocus(Qt::TabFocusReason);
        const QModelIndex current = m_list->currentIndex();
        // A visible current row is kept, such as a suggested place; otherwise the first place
        // shown is selected, or "None" if the search hides them all.
        if (!current.isValid() || m_list->isRowHidden(current.row()))
            m_list->setCurrentIndex(index(std::max(FirstPlaceShown(), 0)));
        return true;
    }
    // Enter chooses here rather than pressing the box's default button: the first place shown,
    // or "None" when it alone is what was typed.
    if (watched == m_search && enter) {
        const QString wanted = Folded(m_search->text().trimmed());
        int row = FirstPlaceShown();
        if (row < 0 && m_rows.front().folded.contains(wanted))
            row = 0;
        // With nothing typed the first place is shown too, so without this test Enter in an empty
        // box would choose it.
        if (row >= 0 && !wanted.isEmpty())
            m_list->setCurrentIndex(index(row));
        return true;
    }
    if (watched == m_list && enter) {
        // The current row may be unselected, as after a suggestion; selecting it here is what
        // reports it through OnSelected.
        m_list->selectionModel()->select(
            m_list->currentIndex(), QItemSelectionModel::ClearAndSelect);
        return true;
    }
    return QAbstractListModel::eventFilter(watched, event);
}
