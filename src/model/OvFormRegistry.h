#pragma once

class OvForm;
class QObject;

// One process-wide table from the owner of a form (an options panel, a page
// or a dialog) to its form. The owner registers its form when it is built and
// unregisters it when it is destroyed; the table holds plain pointers and is
// used on the user-interface thread only.
void registerForm(QObject* owner, OvForm* form);
void unregisterForm(QObject* owner);
OvForm* findRegisteredForm(QObject* owner);
