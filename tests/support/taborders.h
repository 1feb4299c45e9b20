// The tab order of every page of the game window, and of the splash, in one place. Each list is
// the order the form gives: every control Tab can reach, each item of a style group in its place.
// Tab passes over the controls that are disabled and the items of a group that are not chosen,
// so a state of a page is its order without those.
#pragma once

#include <QString>
#include <QStringList>

namespace taborders {

// "Угадывает компьютер": the checking panel first, then the answer, the game's buttons, the log.
inline const QStringList kKompPage{
    "Button_komp_prov_start", "Edit_komp_prov_b",        "Edit_komp_prov_k",
    "Edit_komp_prov_chislo",  "Button_komp_prov_vvesti", "Edit_komp_game_b",
    "Edit_komp_game_k",       "Button_komp_nextshag",    "Edit_komp_variant",
    "CheckBox_proverka",      "Button_komp_newgame",     "RadioGroup_stil_item0",
    "RadioGroup_stil_item1",  "RadioGroup_stil_item2",   "Button_komp_exit",
    "Memo_komp_hod"};

// "Угадывает человек".
inline const QStringList kChelPage{"Edit_chel_variant", "Button_chel_exit", "Button_chel_newgame",
                                   "Edit_chel_b",       "Edit_chel_k",      "Button_chel_nextshag",
                                   "Button_slabo",      "Edit_chel_slabo",  "Memo_chel_hod"};

// "тест".
inline const QStringList kTestBench{
    "Button_Test",           "Memo_Test",        "RadioGroup_Test_item0", "RadioGroup_Test_item1",
    "RadioGroup_Test_item2", "Button_test_exit", "TrackBar_test",         "Button1"};

// "Справка" and "Создатели".
inline const QStringList kHelpPage{"Memo_spravka", "Button_spravkaexit"};
inline const QStringList kCreatorsPage{"Label14", "Button_sozdexit"};

// The splash: "далее", then the link.
inline const QStringList kSplash{"Button1", "Label2"};

// `order` without the stops that Tab passes over in a state of the page.
inline QStringList Without(QStringList order, const QStringList& passedOver) {
  for (const QString& name : passedOver) order.removeAll(name);
  return order;
}

// The pages in the states the keyboard walks them in. A style group is one stop, at its chosen
// item; the disabled controls are passed over.
inline const QStringList kKompStyleNotChosen{"RadioGroup_stil_item0", "RadioGroup_stil_item2"};
inline const QStringList kKompPanel{"Button_komp_prov_start", "Edit_komp_prov_b",
                                    "Edit_komp_prov_k", "Edit_komp_prov_chislo",
                                    "Button_komp_prov_vvesti"};
// Before the first game: only the panel's fields, the proposal, "Новая игра", the style, "Выход".
inline const QStringList kKompPageAtStart =
    Without(kKompPage,
            kKompStyleNotChosen + QStringList{"Button_komp_prov_start", "Button_komp_prov_vvesti",
                                              "Button_komp_nextshag", "CheckBox_proverka"});
// In a game, "Ввести" waits for a computation.
inline const QStringList kKompPageInAGame =
    Without(kKompPage, kKompStyleNotChosen + QStringList{"Button_komp_prov_vvesti"});
inline const QStringList kKompPageCountsComputed = Without(kKompPage, kKompStyleNotChosen);
inline const QStringList kKompPageCheckOff = Without(kKompPage, kKompStyleNotChosen + kKompPanel);
inline const QStringList kChelPageAtStart =
    Without(kChelPage, {"Button_chel_nextshag", "Button_slabo"});
inline const QStringList kTestBenchFirstStyle =
    Without(kTestBench, {"RadioGroup_Test_item1", "RadioGroup_Test_item2"});
inline const QStringList kTestBenchLastStyle =
    Without(kTestBench, {"RadioGroup_Test_item0", "RadioGroup_Test_item1"});

// The stop before or after `name`, wrapping round at the ends.
inline QString Before(const QStringList& order, const QString& name) {
  const qsizetype at = order.indexOf(name);
  return at < 0 ? QString() : order.at((at + order.size() - 1) % order.size());
}
inline QString After(const QStringList& order, const QString& name) {
  const qsizetype at = order.indexOf(name);
  return at < 0 ? QString() : order.at((at + 1) % order.size());
}

}  // namespace taborders
