-- The signature of a fiscal document with the key of its business unit, for a user who holds
-- the right to issue that module's receipts (ImaPravoIzdavanjaRacuna) but may not read the
-- certificate's file and password: the program sends the digest of what it signs (SHA-1 of the
-- protective code's input, SHA-256 of a request's signed info), the database answers the RSA
-- PKCS#1 v1.5 signature (EMSA-PKCS1-v1_5 with the digest's DigestInfo), as long as the key's
-- modulus. Nothing of the key leaves the function. The key's two halves are signed apart and
-- joined by the Chinese remainder theorem (FiskalnaPotencija, with the exponents' windows and
-- the reduction factors stored beside the key, FiskalniKljucevi). The message is blinded first
-- (m * r^e mod n, r random from pgcrypto, its factor taken off afterwards with r^-1 mod n), so
-- that the digests a caller chooses never meet the private exponents bare, and the signature is
-- checked (s^e mod n = m) before it is returned: a fault in the arithmetic returns nothing.
-- Any unit of the database: its users hold no right per unit (a workstation bound to one unit over a
-- remote desktop names itself, RemoteDesktopKlijenti), so the module's issuing right is the limit.
CREATE OR REPLACE FUNCTION FiskalniPotpis(jedinica uuid, modul text, algoritam text, sazetak bytea)
RETURNS bytea
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    k public.FiskalniKljucevi;
    oznaka bytea;
    c numeric;
    b numeric;
    m1 numeric;
    m2 numeric;
    n numeric;
    r numeric;
    ri numeric;
    s numeric;
BEGIN
    IF NOT public.ImaPravoIzdavanjaRacuna(modul) THEN
        RAISE EXCEPTION 'Nemate pravo izdavanja računa (%) pa ne možete potpisati račun certifikatom poslovne '
                        'jedinice (pravo daje administrator u prozoru "Korisnici").',
                        coalesce(modul, 'Prodaja, POS blagajna')
            USING ERRCODE = '42501';
    END IF;
    oznaka := CASE lower(algoritam)
                  WHEN 'sha1' THEN '\x3021300906052b0e03021a05000414'::bytea
                  WHEN 'sha256' THEN '\x3031300d060960864801650304020105000420'::bytea END;
    IF oznaka IS NULL OR length(sazetak) IS DISTINCT FROM (CASE lower(algoritam) WHEN 'sha1' THEN 20 ELSE 32 END) THEN
        RAISE EXCEPTION 'Neispravan sažetak za potpis (%).', algoritam USING ERRCODE = '22023';
    END IF;
    SELECT * INTO k FROM public.FiskalniKljucevi WHERE PoslovnaJedinicaID = jedinica;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Za poslovnu jedinicu nije pohranjen ključ certifikata za fiskalizaciju (pohranjuje ga '
                        'administrator kad spremi certifikat poslovne jedinice).'
            USING ERRCODE = 'P0002';
    END IF;
    c := public.FiskalniBrojOkteta('\x0001'::bytea || decode(repeat('ff', k.DuljinaModula - length(oznaka)
                                                                          - length(sazetak) - 3), 'hex')
                                   || '\x00'::bytea || oznaka || sazetak);
    n := k.P * k.Q;
    LOOP
        r := mod(public.FiskalniBrojOkteta(public.gen_random_bytes(k.DuljinaModula)), n);
        ri := CASE WHEN r > 1 THEN public.FiskalniInverz(r, n) END;
        EXIT WHEN ri IS NOT NULL;
    END LOOP;
    b := mod(c * public.FiskalnaJavnaPotencija(r, k.E, n), n);
    m1 := public.FiskalnaPotencija(b, k.OknaDP, k.P, k.MuP);
    m2 := public.FiskalnaPotencija(b, k.OknaDQ, k.Q, k.MuQ);
    s := mod((m2 + mod(k.QInv * (m1 - mod(m2, k.P) + k.P), k.P) * k.Q) * ri, n);
    IF public.FiskalnaJavnaPotencija(s, k.E, n) <> c THEN
        RAISE EXCEPTION 'Potpis računa ključem poslovne jedinice nije prošao provjeru pa nije izdan; pokušajte '
                        'ponovno, a ako se ponovi, neka administrator ponovno spremi certifikat poslovne jedinice.'
            USING ERRCODE = 'XX000';
    END IF;
    RETURN public.FiskalniOkteti(s, k.DuljinaModula);
END
$$;
REVOKE EXECUTE ON FUNCTION FiskalniPotpis(uuid, text, text, bytea) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION FiskalniPotpis(uuid, text, text, bytea) TO welmo_program;
