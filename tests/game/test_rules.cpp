/*
 * Runs Qt Test over an object that declares no test slots.
 */
#include <QtTest>
class Placeholder : public QObject { Q_OBJECT };
QTEST_MAIN(Placeholder)
#include "test_rules.moc"
