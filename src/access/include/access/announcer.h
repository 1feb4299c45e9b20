// Results that appear away from the focus (a proposal, an answer, the end of a game) reach a
// screen reader as announcements, and the focus stays where the player types next.
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace bulls {

// Tells a screen reader `lines`, read in order as sentences, on behalf of `from`'s window.
// Announced after whatever the screen reader is saying about the focus, so a handler calls it
// last, once the focus is where it stays.
void Announce(QWidget* from, const QStringList& lines);

// While it lives, the accessibility updates of `widgets` are held back from the screen reader;
// at its end each sends one update with its state then. For a display that changes many times
// while a handler holds the window: the screen reader could read none of it before the handler
// returns, and a flood of them at once makes Orca drop the announcements that come with them.
// Holders may nest; a widget held by an outer holder as well sends its update at the outer end.
// The updates are held back by the filter that InstallAccessibility puts in place.
class QuietUpdates {
 public:
  explicit QuietUpdates(const QList<QWidget*>& widgets);
  ~QuietUpdates();
  QuietUpdates(const QuietUpdates&) = delete;
  QuietUpdates& operator=(const QuietUpdates&) = delete;

 private:
  QList<QPointer<QObject>> held_;
  // The outermost holder, when another handler had been set over the filter since the start-up:
  // that handler, and where the filter handed on before.
  bool covering_ = false;
  QAccessible::UpdateHandler covered_ = nullptr;
  QAccessible::UpdateHandler uncovered_ = nullptr;
};

// The lines as one utterance: each line a sentence, a full stop added where it has no ending.
QString AnnouncementText(const QStringList& lines);

}  // namespace bulls
