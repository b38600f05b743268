-- The writes of RecepcijaGosti: the stay's columns go to the contact row, the personal data to
-- the guest's row of RecepcijaOsobniPodaciGostiju, each under the caller's own rights (the
-- personal data only with the reception's rights). The personal data are written only when
-- they change, so a stay's other columns stay writable by whoever may write the contact. A row the
-- contact table no longer holds (deleted meanwhile by another session) counts as not written.
CREATE OR REPLACE FUNCTION trgRecepcijaGostiUpis() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    stupci text;
    osobni constant text[] := ARRAY['spol', 'datumrodjenja', 'mjestorodjenja', 'drzavarodjenjaid',
                                    'drzavljanstvoid', 'drzavaprebivalistaid', 'mjestoprebivalista',
                                    'adresaprebivalista', 'brojosobnogdokumenta', 'vrstaosobnogdokumentaid',
                                    'datumulaskaueu', 'granicniprijelazid'];
    podaci jsonb;
    stari jsonb;
    zapisano integer;
BEGIN
    IF TG_OP = 'DELETE' THEN
        DELETE FROM PoslovniPartneriKontakti WHERE ID = OLD.ID;
        IF NOT FOUND THEN
            RETURN NULL;
        END IF;
        RETURN OLD;
    END IF;
    IF TG_OP = 'INSERT' THEN
        NEW.ID := COALESCE(NEW.ID, gen_random_uuid());
        NEW.InsertTime := COALESCE(NEW.InsertTime, localtimestamp);
        NEW.InsertUser := COALESCE(NEW.InsertUser, session_user::citext);
    END IF;
    -- The contact's columns the view shows; a new row's empty ones keep their defaults.
    SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO stupci
      FROM pg_attribute a
     WHERE a.attrelid = 'poslovnipartnerikontakti'::regclass AND a.attnum > 0 AND NOT a.attisdropped
       AND EXISTS (SELECT 1 FROM pg_attribute v
                    WHERE v.attrelid = 'recepcijagosti'::regclass AND v.attname = a.attname)
       AND (TG_OP = 'UPDATE' OR to_jsonb(NEW) -> a.attname::text <> 'null'::jsonb);
    IF TG_OP = 'INSERT' THEN
        EXECUTE format('INSERT INTO PoslovniPartneriKontakti (%1$s) SELECT %1$s FROM jsonb_populate_record('
                       'NULL::PoslovniPartneriKontakti, $1)', stupci) USING to_jsonb(NEW);
    ELSE
        EXECUTE format('UPDATE PoslovniPartneriKontakti SET (%1$s) = (SELECT %1$s FROM jsonb_populate_record('
                       'NULL::PoslovniPartneriKontakti, $1)) WHERE ID = $2', stupci) USING to_jsonb(NEW), OLD.ID;
    END IF;
    GET DIAGNOSTICS zapisano = ROW_COUNT;
    IF zapisano = 0 THEN
        RETURN NULL;
    END IF;
    SELECT jsonb_object_agg(e.key, e.value) INTO podaci FROM jsonb_each(to_jsonb(NEW)) e WHERE e.key = ANY (osobni);
    IF TG_OP = 'UPDATE' THEN
        SELECT jsonb_object_agg(e.key, e.value) INTO stari FROM jsonb_each(to_jsonb(OLD)) e WHERE e.key = ANY (osobni);
    END IF;
    IF podaci IS DISTINCT FROM stari
       AND (stari IS NOT NULL OR EXISTS (SELECT 1 FROM jsonb_each(podaci) e WHERE e.value <> 'null'::jsonb)) THEN
        INSERT INTO RecepcijaOsobniPodaciGostiju
        SELECT NEW.ID, p.Spol, p.DatumRodjenja, p.MjestoRodjenja, p.DrzavaRodjenjaID, p.DrzavljanstvoID,
               p.DrzavaPrebivalistaID, p.MjestoPrebivalista, p.AdresaPrebivalista, p.BrojOsobnogDokumenta,
               p.VrstaOsobnogDokumentaID, p.DatumUlaskaUEU, p.GranicniPrijelazID
          FROM jsonb_populate_record(NULL::RecepcijaGosti, to_jsonb(NEW)) p
        ON CONFLICT (KontaktID) DO UPDATE SET
            Spol = EXCLUDED.Spol, DatumRodjenja = EXCLUDED.DatumRodjenja, MjestoRodjenja = EXCLUDED.MjestoRodjenja,
            DrzavaRodjenjaID = EXCLUDED.DrzavaRodjenjaID, DrzavljanstvoID = EXCLUDED.DrzavljanstvoID,
            DrzavaPrebivalistaID = EXCLUDED.DrzavaPrebivalistaID, MjestoPrebivalista = EXCLUDED.MjestoPrebivalista,
            AdresaPrebivalista = EXCLUDED.AdresaPrebivalista, BrojOsobnogDokumenta = EXCLUDED.BrojOsobnogDokumenta,
            VrstaOsobnogDokumentaID = EXCLUDED.VrstaOsobnogDokumentaID, DatumUlaskaUEU = EXCLUDED.DatumUlaskaUEU,
            GranicniPrijelazID = EXCLUDED.GranicniPrijelazID;
    END IF;
    RETURN NEW;
END $$;
