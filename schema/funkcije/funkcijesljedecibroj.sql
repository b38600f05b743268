-- The numbering (4601) learns the start of its own session once per connection instead of on
-- every request: the start of a session never changes, and reading it took a copy of every
-- session's state (pg_stat_get_activity), on every save even with no other workstation about.
-- The start is kept in a setting of the connection, as microseconds since the epoch beside the
-- process id it belongs to, and used only by that process: a value of another process, one that
-- is no such number, or none (a new or reset connection, a transaction rolled back before it was
-- kept), is read afresh. The microseconds come back as the same instant whatever the connection's
-- time zone or date style.
-- (The value is the connection's own to spoil, as are its rows of the numbers handed out, which
-- its user may write; a spoiled start only gives up that connection's own number.)
-- Other connections' sessions are still read afresh under the counter's lock, and only when the
-- counter has a number of another connection to look at.
CREATE OR REPLACE FUNCTION FunkcijeSljedeciBroj(p_kljuc text, p_upit text, p_postoji text DEFAULT NULL) RETURNS bigint
    LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    n bigint;
    zauzet boolean;
    ja integer := pg_backend_pid();
    pocetak timestamptz;
    zapis text := current_setting('welmo.pocetak_sesije', true);
BEGIN
    PERFORM pg_advisory_xact_lock(hashtextextended(p_kljuc, 0));
    -- The sessions as they are now: the server keeps what a transaction first read of them until
    -- it ends, and a connection started since an earlier request of this transaction would look
    -- gone and lose its number.
    PERFORM pg_stat_clear_snapshot();
    -- (No sign and at most sixteen digits, as a session's start in microseconds since 1970 has:
    -- a negative value could leave the range of a timestamp and fail the request instead of
    -- being read afresh.)
    IF zapis IS NOT NULL AND split_part(zapis, ' ', 1) = ja::text AND split_part(zapis, ' ', 2) ~ '^[0-9]{1,16}$' THEN
        pocetak := 'epoch'::timestamptz + split_part(zapis, ' ', 2)::bigint * interval '1 microsecond';
    ELSE
        SELECT a.backend_start INTO pocetak FROM pg_stat_get_activity(ja) a;
        IF pocetak IS NOT NULL THEN
            PERFORM set_config('welmo.pocetak_sesije',
                               ja::text || ' ' || (extract(epoch FROM pocetak) * 1000000)::bigint::text, false);
        END IF;
    END IF;
    -- Other connections' numbers of the counter that nobody holds any more.
    DELETE FROM FunkcijeRezervacijeBrojeva r
     WHERE r.Kljuc = p_kljuc
       AND r.Pid <> ja
       AND (r.Vrijeme < clock_timestamp() - interval '1 day'
            OR NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(r.Pid) a
                            WHERE a.pid = r.Pid
                              AND (a.backend_start IS NULL OR r.PocetakSesije IS NULL
                                   OR a.backend_start = r.PocetakSesije)));
    EXECUTE p_upit INTO n;
    n := coalesce(n, 1);
    LOOP
        -- This connection's own earlier number is given up by this request.
        zauzet := EXISTS (SELECT 1 FROM FunkcijeRezervacijeBrojeva r
                           WHERE r.Kljuc = p_kljuc AND r.Pid <> ja AND r.Broj = n);
        IF NOT zauzet AND p_postoji IS NOT NULL THEN
            EXECUTE p_postoji INTO zauzet USING n;
        END IF;
        EXIT WHEN NOT coalesce(zauzet, false);
        n := n + 1;
    END LOOP;
    UPDATE FunkcijeRezervacijeBrojeva r
       SET Broj = n, PocetakSesije = pocetak, Vrijeme = clock_timestamp()
     WHERE r.Kljuc = p_kljuc AND r.Pid = ja;
    IF NOT FOUND THEN
        INSERT INTO FunkcijeRezervacijeBrojeva (Kljuc, Broj, Pid, PocetakSesije) VALUES (p_kljuc, n, ja, pocetak);
    END IF;
    RETURN n;
END $$;
