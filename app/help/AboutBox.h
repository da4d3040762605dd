#pragma once

class QWidget;

// "Über …": the program's name, version and licence.
void showAboutBox(QWidget *parent);
