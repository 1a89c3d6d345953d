#pragma once

#include <QByteArray>
#include <QString>

class QDomNode;

// The fixed declaration in front of every written document.
inline constexpr char kSvgXmlDeclaration[] = "<?xml version='1.0' encoding='UTF-8'?>";

// "black" -> "#000", "#ff0000" -> "red", "#aabbcc" -> "#ABC"; else unchanged.
QString shortenColor(const QString& color);
// The node as compact UTF-8 with attributes sorted by name; a null array
// (and a warning in the log) for a node kind the writer does not know.
QByteArray writeSvgNode(const QDomNode& node, const QByteArray& linePrefix, const QByteArray& indentUnit);
