-- The numbers handed out (0500) kept as one row per counter and connection, which the
-- connection's next request for that counter rewrites in place, instead of a row deleted and a
-- new one written per request. The deleted rows stayed in the table's index until the next vacuum
-- and every request of the counter walked them all again (a thousand saves of one workstation
-- left a thousand of them); a row rewritten with no indexed column changed stays where its
-- index entry points. The numbers handed out, held and given up are the same: a connection's
-- earlier number of the counter is given up by its next request, the numbers of connections
-- that are gone, or older than a day, are given up, and the callers of one counter take turns
-- under the counter's lock.
--
-- The sessions compared are looked up by their process id (pg_stat_get_activity(pid)) instead of
-- the whole activity view filtered afterwards, which joined every session to its database and
-- role on each call. The values compared are the same (the start of the session, empty where
-- the caller may not see it), read afresh on each request rather than as the transaction first
-- saw them.
DELETE FROM FunkcijeRezervacijeBrojeva r
 WHERE EXISTS (SELECT 1 FROM FunkcijeRezervacijeBrojeva d
                WHERE d.Kljuc = r.Kljuc AND d.Pid = r.Pid AND (d.Vrijeme, d.ctid) > (r.Vrijeme, r.ctid));
DO $$
BEGIN
    IF (SELECT array_agg(a.attname::text ORDER BY k.n)
          FROM pg_constraint c
          CROSS JOIN LATERAL unnest(c.conkey) WITH ORDINALITY AS k(attnum, n)
          JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.attnum
         WHERE c.conrelid = 'funkcijerezervacijebrojeva'::regclass AND c.contype = 'p')
       IS DISTINCT FROM ARRAY['kljuc', 'pid'] THEN
        ALTER TABLE FunkcijeRezervacijeBrojeva DROP CONSTRAINT IF EXISTS FunkcijeRezervacijeBrojeva_pkey;
        ALTER TABLE FunkcijeRezervacijeBrojeva ADD CONSTRAINT FunkcijeRezervacijeBrojeva_pkey PRIMARY KEY (Kljuc, Pid);
    END IF;
END $$;
DROP INDEX IF EXISTS FunkcijeRezervacijeBrojeva_Pid;
-- Room on each page for the rewritten rows next to the ones they replace.
ALTER TABLE FunkcijeRezervacijeBrojeva SET (fillfactor = 50);

