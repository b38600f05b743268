-- The n-th key of a run of keys made from one key of NoviUzlazniID: its first ten bytes (the
-- milliseconds, the version, the variant and 26 random bits) and in the last six bytes n, which the
-- caller counts from a random start below 2^47 (so that n stays below 2^48). A posting that writes
-- thousands of rows in one statement pays for one random key instead of one per row, and its rows'
-- keys ascend in the order it numbers them; two runs of the same millisecond share a key only with
-- the same 26 random bits and overlapping ranges of the 47-bit start. Immutable and one expression,
-- so that the planner puts it in place of the call.
CREATE OR REPLACE FUNCTION UzlazniIDSerije(osnova uuid, n bigint) RETURNS uuid
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN encode(substring(uuid_send(osnova) FROM 1 FOR 10) || substring(int8send(n) FROM 3 FOR 6), 'hex')::uuid;
