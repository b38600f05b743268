-- Whether the caller holds the operation ("Pristup", "Dodavanje", "Izmjena", "Brisanje") of the
-- fixed assets ("Osnovna sredstva"). The cost bearers serve production, purchasing and stock as
-- well: with ostaliModuli their rights count too. The caller is the login of the session.
CREATE OR REPLACE FUNCTION ImaPravoOsnovnih(operacija text, ostaliModuli boolean DEFAULT false) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT EXISTS (
        SELECT 1 FROM PravaModuli P
          JOIN Moduli M ON M.ID = P.ModulID
          JOIN sysusers U ON U.uid = P.UserID
         WHERE U.login = session_user::citext
           AND (M.Naziv = 'Osnovna sredstva'
                OR (ostaliModuli AND M.Naziv IN ('Proizvodnja', 'Nabava', 'Skladišno poslovanje')))
           AND CASE lower(operacija) WHEN 'pristup' THEN P.Pristup WHEN 'dodavanje' THEN P.Dodavanje
                                     WHEN 'izmjena' THEN P.Izmjena WHEN 'brisanje' THEN P.Brisanje END = 1)
$$;
