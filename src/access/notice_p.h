// Between the announcer and the one factory and update filter that the start-up installs.
#pragma once

class QAccessibleInterface;
class QObject;

namespace bulls {

// The accessible interface of one of the announcer's notices; nullptr for any other object.
QAccessibleInterface* NoticeInterfaceFor(QObject* object);

// Sets the filter through which QuietUpdates holds updates back as Qt's update handler.
void InstallUpdateFilter();

}  // namespace bulls
