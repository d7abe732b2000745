#include <QtTest>
class FormsRuntimeTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(FormsRuntimeTest)
#include "test_forms_runtime.moc"
