// Writes through a null pointer. The test prefix must end such a program at once with a
// failure; a crash dialog would keep it waiting for a person until the run's time-out.
int main() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
