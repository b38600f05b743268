-- The sum of whole numbers that the reports over many document lines add: each line's amount or
-- quantity is handed over as a whole number of its smallest unit (a stored value of four decimal
-- places times 10,000, an amount rounded to cents times 100), and the sum is kept as a bigint by
-- value, which the grouping adds faster than a numeric sum. It is exact; a value or sum beyond the
-- bigint range (over 922 trillion at four decimal places, over 92 quadrillion in cents) is refused
-- with an error, never wrapped. Like SUM it skips NULL and is NULL over no value. The parallel
-- workers of a run may each add their part and the parts are added alike.
CREATE OR REPLACE AGGREGATE ZbrojCijelih(bigint) (
    SFUNC = int8pl,
    STYPE = bigint,
    COMBINEFUNC = int8pl,
    PARALLEL = SAFE
);
