// File: tests/host/ui/list_test.cpp
//
// The editable list: a subclass answering the hooks (in C++ and with code
// blocks), check cells whose value goes back into `aArray`, read-only text
// cells, bitmaps in the drawn rows, and the wait window around a reading.
#include <gtest/gtest.h>

#include "host/ui/cells.h"
#include "host/ui/dialog.h"
#include "host/ui/editable_list.h"
#include "host/ui/event_loop.h"
#include "host/ui/fields.h"
#include "host/ui/progress.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/ui_error.h"

namespace host {
namespace {

// A selection list in the way the employee chooser makes one: rows {recno,
// mark, name}, column 1 a check cell writing into element 2, column 2 a
// read-only text cell.
class MarkList : public PRZEGLADARKAEDYTOWALNA {
 public:
  // The base `init` comes first, then a blank table, then the columns. Whatever `aArray` held
  // before is replaced here, so rows must be read after this call.
  void init(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size) override {
    PRZEGLADARKAEDYTOWALNA::init(parent, position, size);
    nWiersze = 1;
    aArray = pustaTablica();
    create();
    lZmiennaIloscWierszy = false;
    // `wiersz` is the row being drawn, with elements counted from 1, so get(2) is the mark. The
    // block holds a bare `this` and is valid only as long as the list lives.
    addColumn(Value::block([this](Args&) { return wiersz.get(2).isTrue() ? markedBitmap() : unmarkedBitmap(); }), 1,
              "Wybrany", Value(), 2);
    addColumn(Value::block([this](Args&) { return wiersz.get(3); }), 40, "Nazwisko i imię");
    setLeftFrozen({1});
    przeskaluj(1);
  }
  // Picks the editor for a cell: element 2 of `position` is the column. A column without an editor
  // gets an empty Value.
  Value edytuj(const Value& position) override {
    const double column = position.get(2).number();
    // The cells take a pointer to the base list, so the list itself must be owned by a shared_ptr;
    // one on the stack would make shared_from_this() throw.
    auto self = std::static_pointer_cast<PRZEGLADARKAEDYTOWALNA>(shared_from_this());
    if (column == 1) {
      auto cell = std::make_shared<KOMORKAZAZNACZENIA>(self, position);
      // Names where the edited value goes: row `nPos` of `aArray`, element 2. Without it the
      // user's tick would stay in the cell and OK would not find it.
      cell->ustawZwrot(nPos, 2);
      cell->create();
      // Loads the present mark into the cell. "ticked already" for row 2 depends on it, as that
      // row is read with its mark set.
      cell->ustawDana(wiersz.get(2));
      return Value(cell);
    }
    if (column == 2) {
      auto cell = std::make_shared<KOMORKATEKSTOWA>(self, position);
      // No return place is set for this cell, so nothing typed could reach `aArray`; the script is
      // told that the cell is read-only.
      cell->editable(false);
      cell->disable();
      cell->create();
      cell->ustawDana(wiersz.get(3));
      return Value(cell);
    }
    return Value();
  }
  // Must have the same three elements as the rows from `read`, because the column blocks take
  // elements 2 and 3 of a blank row too.
  Value pustyWiersz() override { return Value::array({0, false, ""}); }
  void read() {
    OKNOOCZEKIWANIA wait("Zbieranie informacji o pracownikach");
    aArray = Value::array({Value::array({12, false, "Kowalski Jan"}), Value::array({40, true, "Nowak Anna"}),
                           Value::array({41, false, "Zając Ewa"})});
    // The wait window goes before the list is refreshed. As the rows are read before the chooser
    // is shown, its two transcript lines stand ahead of the "shown" line.
    wait.destroy();
    refreshAll();
  }
};

// The chooser around the list; OK hands the marked record numbers over.
std::vector<double> choose(std::shared_ptr<PRZEGLADARKAEDYTOWALNA> list, const std::function<void()>& read) {
  std::vector<double> chosen;
  auto okno = std::make_shared<OKNOMODALNE>(Pair{560, 300}, "Wybór pracowników");
  okno->create();
  list->init(okno->drawingarea, {10, 70}, {540, 220});
  read();
  auto ok = make<PRZYCISKZIKONA>(okno->drawingarea, Pair{285, 10}, Pair{100, 25}, "OK");
  ok->activate = Value::block([okno, list, &chosen](Args&) {
    // The marks are taken from `aArray`, not from the cells, so a mark counts once its cell has
    // written it back. Record numbers come out in row order.
    for (const Value& row : list->aArray.items()) {
      if (row.get(2).isTrue()) chosen.push_back(row.get(1).number());
    }
    okno->destroy();
    return Value();
  });
  okno->show();
  EVENTLOOP(okno);
  return chosen;
}

TEST(EditableListTest, CheckCellsWriteTheUsersMarksBackIntoTheRows) {
  HostScope scope;
  ScriptedUiDriver user(R"(
    in "Wybór pracowników": tick list row 1 column 1
    in "Wybór pracowników": untick list 1 row 2 column 1
    in "Wybór pracowników": set list row 3 column 1 = yes
    in "Wybór pracowników": press "OK"
  )");
  scope->setUi(&user);
  auto list = std::make_shared<MarkList>();
  // Only row 2 starts marked. The script ticks 1, unticks 2 and sets 3, which leaves records 12
  // and 41.
  EXPECT_EQ(choose(list, [&] { list->read(); }), (std::vector<double>{12, 41}));
  user.finish();
  // The current row stays at the one edited last.
  EXPECT_EQ(list->nPos, 3);
  ASSERT_EQ(list->shown().size(), 3u);
  // `shown()` counts from 0 while the script's rows count from 1; the two bitmaps come out as
  // "[x]" and "[ ]".
  EXPECT_EQ(list->shown()[0], (std::vector<std::string>{"[x]", "Kowalski Jan"}));
  EXPECT_EQ(list->shown()[1], (std::vector<std::string>{"[ ]", "Nowak Anna"}));
  EXPECT_TRUE(list->isDerivedFrom("PRZEGLADARKAEDYTOWALNA"));
  const std::string text = user.transcriptText();
  EXPECT_NE(text.find("wait shown \"Zbieranie informacji o pracownikach\"\n"
                      "wait closed \"Zbieranie informacji o pracownikach\"\n"
                      "shown \"Wybór pracowników\": list=\"3 rows\", button \"OK\"=\"\""),
            std::string::npos)
      << text;
}

TEST(EditableListTest, CellsThatCannotBeEditedFailClearly) {
  struct Case {
    const char* step;
    const char* error;
  } cases[] = {
      {"tick list row 2 column 1", "the check box at row 2 column 1 is ticked already"},
      {"set list row 1 column 2 = \"X\"", "the cell at row 1 column 2 is read-only"},
      {"tick list row 4 column 1", "the list has no row 4 (it has 3)"},
      {"tick list row 1 column 3", "the list has no column 3 (it has 2)"},
      {"set list row 1 column 1 = \"x\"", "the cell at row 1 column 1 is a check box: give yes or no"},
      {"press list", "name the list's cell: row R column C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    // A new scope, driver and list per case, so that a failed step leaves nothing behind for the
    // next.
    HostScope scope;
    ScriptedUiDriver user(std::string("in \"Wybór pracowników\": ") + c.step);
    scope->setUi(&user);
    auto list = std::make_shared<MarkList>();
    try {
      choose(list, [&] { list->read(); });
      // ADD_FAILURE does not leave the function, so the remaining cases still run.
      ADD_FAILURE() << "edited";
    } catch (const ScriptError& e) {
      // Errors about a cell end with the window's name, whereas a "press list" step that names no
      // cell is refused without it.
      const std::string suffix = " (in window \"Wybór pracowników\")";
      EXPECT_EQ(e.what(), "script line 1: " + std::string(c.error) + (std::string(c.step) == "press list" ? "" : suffix));
    }
  }
}

TEST(EditableListTest, CodeBlocksStandInForTheHooks) {
  HostScope scope;
  ScriptedUiDriver user(R"(
    in "Wybór pracowników": set list row 1 column 1 = yes
    in "Wybór pracowników": press "OK"
  )");
  scope->setUi(&user);
  auto list = std::make_shared<PRZEGLADARKAEDYTOWALNA>();
  // The block hands over the bare mark instead of a bitmap, which is why the drawn cell reads
  // "yes" further down. Here the column is added before `init`, as the plain class adds none
  // itself.
  list->addColumn(Value::block([list](Args&) { return list->wiersz.get(2); }), 1, "Wybrany");
  list->pustyWierszBlock = Value::block([](Args&) { return Value::array({0, false}); });
  // Does the work of `edytuj` for a list without a subclass; args[1] is the position that the
  // method would receive.
  list->edytujBlock = Value::block([list](Args& args) {
    auto cell = std::make_shared<KOMORKAZAZNACZENIA>(list, args[1]);
    cell->ustawZwrot(list->nPos, 2);
    return Value(cell);
  });
  const auto chosen = choose(list, [&] {
    list->aArray = list->pustaTablica();
    // Both indexes count from 1: the first element of the first blank row, its record number.
    // After the script marks that row, OK collects 7.
    list->aArray.at(1).at(1) = 7;
  });
  EXPECT_EQ(chosen, (std::vector<double>{7}));
  EXPECT_EQ(list->shown()[0][0], "yes");
  // With no block or override to judge a row, even an empty Value counts as full.
  EXPECT_TRUE(list->pelnyWiersz(Value()));
}

}  // namespace
}  // namespace host
