-- The sum of whole numbers that the reports over many document lines add: each line's amount or
-- quantity is handed over as a whole number of its smallest unit (a quantity of four decimals
-- times 10,000, an amount rounded to cents times 100), and the sum is kept as a bigint by value,
-- which the grouping adds several times faster than numeric sums. It is exact; a sum beyond the
-- bigint range (a quantity of over 922 trillion, an amount of over 92 quadrillion) is refused
-- with an error, never wrapped. Like SUM it skips NULL and is NULL over no value. The parallel
-- workers of a run may each add their part and the parts are added alike.
CREATE OR REPLACE AGGREGATE ZbrojCijelih(bigint) (
    SFUNC = int8pl,
    STYPE = bigint,
    COMBINEFUNC = int8pl,
    PARALLEL = SAFE
);
