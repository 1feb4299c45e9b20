// Between the announcer and the one factory and update filter that the start-up installs.
#pragma once

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;

namespace bulls {

// The accessible interface of one of the announcer's notices; nullptr for any other object.
QAccessibleInterface* NoticeInterfaceFor(QObject* object);

// Whether a QuietUpdates holds back the updates of the event's object now.
bool HeldBack(const QAccessibleEvent* event);

}  // namespace bulls
