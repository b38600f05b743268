-- Stores the RSA key of a business unit's certificate (its modulus, public exponent, the two
-- primes, their exponents and the coefficient, big-endian bytes, and the certificate's DER), as
-- the unit's settings window reads them from the certificate's PKCS#12 file when it saves the
-- file and password. Only who may set the certificate's password may store its key: the owner
-- and the members of welmo_tajne. The parts are checked against each other and stored with what
-- a signature takes from them: the public exponent, the exponents' windows and each prime's
-- reduction factor.
CREATE OR REPLACE FUNCTION SpremiFiskalniKljuc(jedinica uuid, n bytea, e bytea, p bytea, q bytea, dp bytea,
                                               dq bytea, qinv bytea, certifikat bytea)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    bn numeric := public.FiskalniBrojOkteta(n);
    be numeric := public.FiskalniBrojOkteta(e);
    bp numeric := public.FiskalniBrojOkteta(p);
    bq numeric := public.FiskalniBrojOkteta(q);
    bdp numeric := public.FiskalniBrojOkteta(dp);
    bdq numeric := public.FiskalniBrojOkteta(dq);
    bqinv numeric := public.FiskalniBrojOkteta(qinv);
    duljina integer := length(ltrim(encode(n, 'hex'), '0'));
BEGIN
    IF NOT has_column_privilege(session_user, 'public.fakturiranjeposlovnejedinice', 'fiscertifikatpass',
                                'UPDATE') THEN
        RAISE EXCEPTION 'Nemate pravo na podatke certifikata za fiskalizaciju poslovne jedinice (dodjeljuje ga '
                        'administrator).'
            USING ERRCODE = '42501';
    END IF;
    duljina := (duljina + 1) / 2;
    IF duljina < 128 OR duljina > 512 OR be < 3 OR be > 9223372036854775807 OR bp < 3 OR bq < 3 OR bp * bq <> bn OR mod(bqinv * bq, bp) <> 1
       OR mod(be * bdp, bp - 1) <> 1 OR mod(be * bdq, bq - 1) <> 1 OR coalesce(length(certifikat), 0) = 0 THEN
        RAISE EXCEPTION 'Ključ certifikata nije ispravan RSA ključ.' USING ERRCODE = '22023';
    END IF;
    INSERT INTO public.FiskalniKljucevi (PoslovnaJedinicaID, DuljinaModula, E, P, Q, QInv, MuP, MuQ, OknaDP,
                                         OknaDQ, Certifikat, Pohranjeno, Pohranio)
    VALUES (jedinica, duljina, be, bp, bq, bqinv, div(('1e' || 2 * length(bp::text))::numeric, bp),
            div(('1e' || 2 * length(bq::text))::numeric, bq), public.FiskalnaOkna(dp), public.FiskalnaOkna(dq),
            certifikat, localtimestamp, session_user)
    ON CONFLICT (PoslovnaJedinicaID) DO UPDATE
        SET DuljinaModula = EXCLUDED.DuljinaModula, E = EXCLUDED.E, P = EXCLUDED.P, Q = EXCLUDED.Q, QInv = EXCLUDED.QInv,
            MuP = EXCLUDED.MuP, MuQ = EXCLUDED.MuQ, OknaDP = EXCLUDED.OknaDP, OknaDQ = EXCLUDED.OknaDQ,
            Certifikat = EXCLUDED.Certifikat, Pohranjeno = EXCLUDED.Pohranjeno, Pohranio = EXCLUDED.Pohranio;
END
$$;
REVOKE EXECUTE ON FUNCTION SpremiFiskalniKljuc(uuid, bytea, bytea, bytea, bytea, bytea, bytea, bytea, bytea)
    FROM PUBLIC;
GRANT EXECUTE ON FUNCTION SpremiFiskalniKljuc(uuid, bytea, bytea, bytea, bytea, bytea, bytea, bytea, bytea)
    TO welmo_program;
