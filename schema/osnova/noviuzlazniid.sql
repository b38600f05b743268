-- A new key that ascends with the time it is made: the milliseconds since 1970 in its first 48
-- bits, the version 7 and the rest random (74 random bits within each millisecond, as unique as
-- a random key). Rows written in bulk with such keys land at the right edge of their primary-key
-- index instead of on a random page of it, which a year's import or a period's posting of many
-- thousand rows otherwise pays for on every row. The body is bound to the server's functions
-- when it is defined, so a session's search path never reaches it; a pinned path of its own would
-- cost every row a switch of settings, more than making the key itself.
CREATE OR REPLACE FUNCTION NoviUzlazniID() RETURNS uuid
LANGUAGE sql VOLATILE PARALLEL SAFE
RETURN encode(set_bit(set_bit(overlay(uuid_send(gen_random_uuid())
                                      PLACING substring(int8send(floor(extract(epoch FROM clock_timestamp())
                                                                       * 1000)::bigint) FROM 3)
                                      FROM 1 FOR 6), 52, 1), 53, 1), 'hex')::uuid;
