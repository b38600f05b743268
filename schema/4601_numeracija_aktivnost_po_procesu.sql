-- The numbering function (0500) asks for the sessions it needs by their process id
-- (pg_stat_get_activity(pid)) instead of the whole activity view filtered afterwards: the view
-- joins every session to its database and role for each call, and the DELETE's check of a
-- holder repeated that for every reservation of the counter. The rows compared are the same
-- (a process id and the start of its session, empty where the caller may not see it), so the
-- numbers handed out and given up do not change.
CREATE OR REPLACE FUNCTION FunkcijeSljedeciBroj(p_kljuc text, p_upit text, p_postoji text DEFAULT NULL) RETURNS bigint
    LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    n bigint;
    zauzet boolean;
    ja integer := pg_backend_pid();
    pocetak timestamptz;
BEGIN
    PERFORM pg_advisory_xact_lock(hashtextextended(p_kljuc, 0));
    SELECT a.backend_start INTO pocetak FROM pg_stat_get_activity(ja) a;
    DELETE FROM FunkcijeRezervacijeBrojeva r
     WHERE r.Kljuc = p_kljuc
       AND (r.Pid = ja
            OR r.Vrijeme < clock_timestamp() - interval '1 day'
            OR NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(r.Pid) a
                            WHERE a.pid = r.Pid
                              AND (a.backend_start IS NULL OR r.PocetakSesije IS NULL
                                   OR a.backend_start = r.PocetakSesije)));
    EXECUTE p_upit INTO n;
    n := coalesce(n, 1);
    LOOP
        zauzet := EXISTS (SELECT 1 FROM FunkcijeRezervacijeBrojeva r WHERE r.Kljuc = p_kljuc AND r.Broj = n);
        IF NOT zauzet AND p_postoji IS NOT NULL THEN
            EXECUTE p_postoji INTO zauzet USING n;
        END IF;
        EXIT WHEN NOT coalesce(zauzet, false);
        n := n + 1;
    END LOOP;
    INSERT INTO FunkcijeRezervacijeBrojeva (Kljuc, Broj, Pid, PocetakSesije) VALUES (p_kljuc, n, ja, pocetak);
    RETURN n;
END $$;
