#pragma once

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class PlaceList;
class QLineEdit;
class QListView;

// The language the public holiday data names places and days in for this user: the program's
// own (de, pt_BR), English when the program speaks it.
std::string PlaceNameLanguage();

// The country, state or region whose public holidays count, chosen from a list that the text
// typed above it narrows down: "None" first, then each country followed by its parts, in the
// user's language and alphabetical order. The row selected is the choice; the keys move and
// choose as in any list, Down goes from the text to the list and Enter there chooses the first
// place shown.
class PlaceChooser : public QAbstractListModel
{
public:
    // choose runs for every choice the user makes, with the place's code (empty for none), and
    // says whether it could be taken; a choice not taken goes back to the one before.
    PlaceChooser(QLineEdit* search, QListView* list, const PlaceList& places,
        std::function<bool(const std::string&)> choose);

    // Shows the place chosen (empty for none). With nothing chosen yet, the place suggested is
    // the one the list starts at, one key or click from being chosen.
    void Show(const std::string& chosen, const std::string& suggested = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row
    {
        std::string code; // empty for "None"
        QString text;     // as shown: Deutschland – Bayern
        QString folded; // the text and the code, for a search in any case, with or without accents
    };
    int RowOf(const std::string& code) const;
    void Filter(const QString& typed);
    int FirstPlaceShown() const;
    void Select(int row);
    void OnSelected();

    QLineEdit* m_search;
    QListView* m_list;
    std::function<bool(const std::string&)> m_choose;
    std::vector<Row> m_rows;
    int m_chosenRow = 0;
    bool m_showing = false; // the program's own selection, no choice of the user's
};
